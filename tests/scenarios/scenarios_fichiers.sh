# Scenarios of files and devices: closing, exiting, opening, uploading.
