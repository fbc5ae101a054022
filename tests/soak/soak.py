#!/usr/bin/env python3
"""Random input into the real editor, from a seed, until a given time.

The editor runs under Xvfb and openbox with the sanitizers, two simulators
(a console on the bridge, a satellite) on pseudo-terminals, in a sandbox: a
private HOME and XDG folders, launchers replaced by stubs that only log, an
openbox without menus or key bindings, file dialogs fed relative names only.
Keys, menus, typed text, clicks and drags go to whatever window of the
editor is active. Exit ends a run cleanly and the editor starts again.

A failure (crash, sanitizer report, an event loop silent for too long)
prints the seed, the run and the last actions, and ends with code 1.

  soak.py --bin DIR --sources DIR --secondes N [--graine S] [--sortie DIR]
"""

import argparse
import collections
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Titles of Qt's own file dialogs, in English and in French: in them the
# soak types only relative names, so nothing is written outside its folder.
TITRES_FICHIERS = ("Open", "Ouvrir", "Save As", "Enregistrer sous", "Print To File", "Imprimer dans un fichier",
                   "Find Directory", "Trouver un dossier")

LANCEURS = ("xdg-open", "x-www-browser", "sensible-browser", "www-browser", "firefox", "firefox-esr", "chromium",
            "google-chrome", "xdg-email", "thunderbird", "evolution", "mutt", "kmail", "nautilus", "pcmanfm",
            "thunar", "dolphin", "caja", "nemo", "x-terminal-emulator", "xterm", "gnome-terminal", "kfmclient",
            "gio", "gvfs-open", "kde-open", "kde-open5", "exo-open", "lp", "lpr")

# Menus by their Alt letters, in both languages, and the keys of the actions.
LETTRES_MENUS = "fecln" + "wha"
RACCOURCIS = ("ctrl+n", "ctrl+o", "ctrl+s", "ctrl+shift+s", "ctrl+w", "ctrl+F4", "ctrl+p", "ctrl+q", "ctrl+z",
              "ctrl+shift+z", "ctrl+x", "ctrl+c", "ctrl+v", "ctrl+a", "F7", "F1", "F2", "Delete", "Insert",
              "ctrl+Tab", "ctrl+shift+Tab", "ctrl+F6", "F10")
CONTROLES = ("Tab", "shift+Tab", "space", "Return", "KP_Enter", "Escape", "Up", "Down", "Left", "Right", "Prior",
             "Next", "Home", "End", "BackSpace", "Delete", "shift+Down", "shift+Right", "ctrl+Home", "ctrl+End")
# Text typed into fields: digits and separators most, letters and
# characters outside ASCII (and outside Windows-1252) some.
CARACTERES = "0123456789" * 4 + ",,,..::;-+ " + "abcxyzABCZ" + "éèàçùâœ€ßüñ°" + "Ωж中"
# Names for the file dialogs: no separator, no dot but the suffix's.
CARACTERES_NOM = "abcdefghijklmnopqrstuvwxyz0123456789-_éàç"
SUFFIXES = ("", "", ".tir", ".tir", ".csv", ".pdf", ".png", ".svg", ".txt")

# Faults the simulators play, one at a time.
DEFAUTS_SIMULATEUR = (["--silent"], ["--refuse"], ["--corrupt-page", "2"], ["--drop-ack", "3"],
                      ["--hangup-after", "300"], ["--refuse-programming"], ["--pace"], ["--refuse-write", "1"],
                      ["--hangup-at-block", "2"])

RC_OPENBOX = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>3</dragThreshold>
    <context name="Frame"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close"><mousebind button="Left" action="Click"><action name="Close"/></mousebind></context>
    <context name="Maximize"><mousebind button="Left" action="Click"><action name="ToggleMaximize"/></mousebind></context>
    <context name="BRCorner"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
  </mouse>
  <menu><file>{menu}</file></menu>
</openbox_config>
"""
MENU_OPENBOX = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_menu xmlns="http://openbox.org/3.4/menu"></openbox_menu>
"""


class Echec(Exception):
    pass


def ecrit(chemin, texte, mode=None):
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(texte)
    if mode is not None:
        os.chmod(chemin, mode)


def lit(chemin, defaut=""):
    try:
        with open(chemin, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return defaut


class Bac:
    """The sandbox: folders, stubs, environment."""

    def __init__(self, sources):
        self.racine = tempfile.mkdtemp(prefix="zentora-soak-")
        self.d = {}
        for nom in ("home", "config", "etat", "donnees", "cache", "runtime", "xdg", "zentora", "documents",
                    "lanceurs", "rapports"):
            self.d[nom] = os.path.join(self.racine, nom)
            os.makedirs(self.d[nom], mode=0o700)
        self.journal_lanceurs = os.path.join(self.racine, "lanceurs.log")
        for nom in LANCEURS:
            ecrit(os.path.join(self.d["lanceurs"], nom),
                  '#!/bin/sh\necho "$(basename "$0") $*" >> "%s"\nexit 0\n' % self.journal_lanceurs, 0o755)
        self.menu = os.path.join(self.d["xdg"], "menu.xml")
        ecrit(self.menu, MENU_OPENBOX)
        self.rc = os.path.join(self.d["xdg"], "rc.xml")
        ecrit(self.rc, RC_OPENBOX.format(menu=self.menu))
        self.exemple = os.path.join(sources, "examples", "feu-du-port.tir")
        self.remplit_documents()
        env = {k: v for k, v in os.environ.items()
               if k not in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "BROWSER",
                            "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "DBUS_SESSION_BUS_ADDRESS",
                            "SESSION_MANAGER", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(HOME=self.d["home"], XDG_CONFIG_HOME=self.d["config"], XDG_STATE_HOME=self.d["etat"],
                   XDG_DATA_HOME=self.d["donnees"], XDG_CACHE_HOME=self.d["cache"],
                   XDG_RUNTIME_DIR=self.d["runtime"], XDG_CONFIG_DIRS=self.d["xdg"],
                   XDG_DATA_DIRS=self.d["donnees"] + ":/usr/local/share:/usr/share", ZENTORA_CONFIG_DIR=self.d["zentora"],
                   PATH=self.d["lanceurs"] + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
                   LC_ALL="C.UTF-8", TMPDIR=self.racine)
        self.env = env

    def remplit_documents(self):
        # The shows the editor opens at each start; what a run saved stays.
        for nom in ("feu-du-port.tir", "copie.tir"):
            cible = os.path.join(self.d["documents"], nom)
            if not os.path.exists(cible):
                shutil.copy(self.exemple, cible)

    def efface(self):
        shutil.rmtree(self.racine, ignore_errors=True)


class Soak:
    def __init__(self, args):
        self.args = args
        self.graine = args.graine
        self.hasard = random.Random(self.graine)
        self.bin = os.path.abspath(args.bin)
        self.sources = os.path.abspath(args.sources)
        self.bac = Bac(self.sources)
        self.actions = collections.deque(maxlen=50)
        self.nb_actions = 0
        self.tour = 0
        self.titres = collections.Counter()
        self.xvfb = self.wm = self.editeur = None
        self.simulateurs = {}
        self.ptys = {}
        self.sonde = None
        self.vu_battement = 0.0
        self.dernier_compte = None
        self.debut_tour = 0.0
        self.debut = time.monotonic()
        self.titre_precedent = None

    # --- processes ---------------------------------------------------------

    def demarre_affichage(self):
        for essai in range(3):
            lecture, ecriture = os.pipe()
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.bac.env)
            os.close(ecriture)
            numero = b""
            fin = time.monotonic() + 10
            while not numero.endswith(b"\n") and time.monotonic() < fin:
                bloc = os.read(lecture, 16)
                if not bloc:
                    break
                numero += bloc
            os.close(lecture)
            if numero.strip().isdigit():
                self.bac.env["DISPLAY"] = ":" + numero.decode().strip()
                self.wm = subprocess.Popen(["openbox", "--sm-disable", "--config-file", self.bac.rc],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.bac.env)
                fin = time.monotonic() + 10
                while time.monotonic() < fin and self.wm.poll() is None:
                    if "window id" in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]):
                        return
                    time.sleep(0.1)
            self.arrete(self.wm)
            self.arrete(self.xvfb)
            print("display try %d failed" % (essai + 1), file=sys.stderr)
        raise Echec("no X server with a window manager")

    def demarre_simulateurs(self):
        """New simulators for each run, half of them with one fault, so the dialogs meet errors too."""
        for genre, options in (("console", ["--serial", "1234", "--slot", "0=Demonstration", "--slot", "3=Finale"]),
                               ("satellite", ["--serial", "4321"])):
            sim = self.simulateurs.get(genre)
            if sim is not None and sim.poll() is not None and sim.returncode != 0:
                self.note("simulator %s had ended with %s" % (genre, sim.returncode))
            self.arrete(sim)
            if self.hasard.random() < 0.5:
                options = options + self.hasard.choice(DEFAUTS_SIMULATEUR)
            self.note("simulator %s %s" % (genre, " ".join(options)))
            sortie = open(os.path.join(self.bac.racine, "sim-%s.pty" % genre), "w+")
            journal = open(os.path.join(self.bac.d["rapports"], "sim-%s.log" % genre), "a")
            env = dict(self.bac.env,
                       ASAN_OPTIONS="detect_leaks=0:log_path=%s/asan-sim-%s" % (self.bac.d["rapports"], genre))
            sim = subprocess.Popen([os.path.join(self.bin, "zentora-sim"), genre] + options, stdout=sortie,
                                   stderr=journal, env=env)
            fin = time.monotonic() + 20
            pty = ""
            while not pty.startswith("/dev/") and time.monotonic() < fin:
                time.sleep(0.1)
                sortie.seek(0)
                pty = sortie.readline().strip()
            if not pty.startswith("/dev/"):
                raise Echec("the %s simulator printed no terminal" % genre)
            self.simulateurs[genre] = sim
            self.ptys[genre] = pty

    def demarre_editeur(self):
        self.tour += 1
        self.demarre_simulateurs()
        self.bac.remplit_documents()
        rapports = self.bac.d["rapports"]
        self.sonde = os.path.join(self.bac.racine, "sonde-%d" % self.tour)
        env = dict(self.bac.env,
                   ZENTORA_PORTS="%s=bridge:%s" % (self.ptys["console"], self.ptys["satellite"]),
                   ZENTORA_SOAK_SONDE=self.sonde,
                   # The editor's time on its messages: they can be laid beside the actions.
                   QT_MESSAGE_PATTERN="[%{time process}] %{type}: %{message}",
                   ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=%s/asan-%d" % (rapports, self.tour),
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=%s/ubsan-%d" % (rapports, self.tour),
                   LSAN_OPTIONS="suppressions=%s:print_suppressions=0"
                   % os.path.join(self.sources, "tests", "lsan.supp"))
        self.journal_editeur = os.path.join(rapports, "editeur-%d.log" % self.tour)
        documents = self.bac.d["documents"]
        fichiers = [os.path.join(documents, n) for n in sorted(os.listdir(documents)) if n.endswith(".tir")]
        fichiers = self.hasard.sample(fichiers, min(len(fichiers), self.hasard.randint(0, 2)))
        with open(self.journal_editeur, "w") as journal:
            self.editeur = subprocess.Popen([os.path.join(self.bin, "zentora-suite")] + fichiers, cwd=documents,
                                            stdout=journal, stderr=subprocess.STDOUT, env=env)
        self.note("run %d: editor %d started on %s" % (self.tour, self.editeur.pid,
                                                        " ".join(os.path.basename(f) for f in fichiers) or "nothing"))
        self.debut_tour = time.monotonic()
        self.vu_battement = self.debut_tour
        self.dernier_compte = None

    @staticmethod
    def arrete(processus):
        if processus is None or processus.poll() is not None:
            return
        processus.terminate()
        try:
            processus.wait(timeout=10)
        except subprocess.TimeoutExpired:
            processus.kill()
            processus.wait()

    def arrete_tout(self):
        self.arrete(self.editeur)
        for sim in self.simulateurs.values():
            self.arrete(sim)
        self.arrete(self.wm)
        self.arrete(self.xvfb)

    # --- checks ------------------------------------------------------------

    def rapports_sanitizers(self):
        dossier = self.bac.d["rapports"]
        return [os.path.join(dossier, n) for n in sorted(os.listdir(dossier))
                if (n.startswith("asan-") or n.startswith("ubsan-")) and os.path.getsize(os.path.join(dossier, n))]

    def verifie(self):
        """Raises Echec on a report, a crash or a hang; starts the editor again after a clean exit."""
        rapports = self.rapports_sanitizers()
        if rapports:
            time.sleep(1)  # the report is written before the process ends
            texte = "".join("==> %s\n%s\n" % (r, lit(r)) for r in rapports)
            raise Echec("sanitizer report\n" + texte)
        code = self.editeur.poll()
        if code is not None:
            if code != 0:
                raise Echec("the editor ended with code %d\n%s" % (code, lit(self.journal_editeur)[-4000:]))
            self.note("run %d: the editor ended cleanly" % self.tour)
            self.demarre_editeur()
            return
        compte = lit(self.sonde).strip()
        maintenant = time.monotonic()
        if compte and compte != self.dernier_compte:
            self.dernier_compte = compte
            self.vu_battement = maintenant
        # The first beat comes once the start is over, which the sanitizers
        # and a busy machine slow down.
        delai = self.args.blocage if self.dernier_compte else max(self.args.blocage, 60)
        if maintenant - self.vu_battement > delai:
            raise Echec("the event loop did not answer for %.0f s\n%s" % (maintenant - self.vu_battement,
                                                                          self.piles()))

    def piles(self):
        """Every thread's stack of the hung editor, by gdb or else eu-stack."""
        pid = str(self.editeur.pid)
        for commande in (["gdb", "-p", pid, "-batch", "-nx", "-ex", "set pagination off", "-ex",
                          "thread apply all bt"], ["eu-stack", "-p", pid]):
            if shutil.which(commande[0]) is None:
                continue
            try:
                return subprocess.run(commande, capture_output=True, text=True, timeout=120,
                                      env=self.bac.env).stdout
            except (OSError, subprocess.TimeoutExpired) as e:
                return "no backtrace: %s" % e
        return "no backtrace: neither gdb nor eu-stack is installed"

    # --- X -----------------------------------------------------------------

    def x(self, commande):
        try:
            return subprocess.run(commande, capture_output=True, text=True, timeout=20, env=self.bac.env).stdout
        except subprocess.TimeoutExpired:
            return ""

    def xdotool(self, *args):
        self.x(["xdotool"] + [str(a) for a in args])

    def fenetre_active(self):
        """(id, title, width, height) of the editor's active window, or None."""
        sortie = self.x(["xdotool", "getactivewindow", "getwindowpid", "getwindowname", "getwindowgeometry",
                         "--shell"]).splitlines()
        if len(sortie) < 3 or not sortie[0].strip().isdigit() or int(sortie[0]) != self.editeur.pid:
            return None
        geometrie = dict(l.split("=", 1) for l in sortie[2:] if "=" in l)
        try:
            return geometrie["WINDOW"], sortie[1], int(geometrie["WIDTH"]), int(geometrie["HEIGHT"])
        except (KeyError, ValueError):
            return None

    def fenetres_editeur(self):
        return self.x(["xdotool", "search", "--onlyvisible", "--pid", str(self.editeur.pid)]).split()

    # --- actions -----------------------------------------------------------

    def note(self, texte):
        self.actions.append("%7.1f %s" % (time.monotonic() - self.debut, texte))
        with open(os.path.join(self.bac.d["rapports"], "actions.log"), "a", encoding="utf-8") as f:
            f.write(self.actions[-1] + "\n")

    def touches(self, *touches):
        self.note("keys " + " ".join(touches))
        self.xdotool("key", "--delay", "40", *touches)

    def tape(self, texte):
        self.note("type %r" % texte)
        self.xdotool("type", "--delay", "40", texte)

    def texte_hasard(self, alphabet, n_min, n_max):
        return "".join(self.hasard.choice(alphabet) for _ in range(self.hasard.randint(n_min, n_max)))

    def dans_fichiers(self):
        h = self.hasard
        tirage = h.random()
        if tirage < 0.5:
            documents = sorted(os.listdir(self.bac.d["documents"]))
            nom = h.choice(documents) if documents and h.random() < 0.3 else \
                self.texte_hasard(CARACTERES_NOM, 1, 10) + h.choice(SUFFIXES)
            self.note("file dialog: relative name")
            self.xdotool("key", "ctrl+a")
            self.tape(nom)
            self.touches("Return")
        elif tirage < 0.8:
            self.touches("Escape")
        else:
            self.touches("Return")

    def menu(self):
        h = self.hasard
        suite = ["alt+" + h.choice(LETTRES_MENUS)] + ["Down"] * h.randint(0, 14)
        if h.random() < 0.2:
            suite += ["Right"] + ["Down"] * h.randint(0, 3)
        suite.append("Return" if h.random() < 0.85 else "Escape")
        self.touches(*suite)

    def clic(self, fenetre, largeur, hauteur):
        h = self.hasard
        x, y = h.randrange(max(largeur, 1)), h.randrange(max(hauteur, 1))
        bouton, fois = h.choice(((1, 1), (1, 1), (1, 1), (1, 2), (3, 1), (2, 1)))
        self.note("click %d x%d at %d,%d" % (bouton, fois, x, y))
        self.xdotool("mousemove", "--window", fenetre, x, y, "click", "--repeat", fois, "--delay", 80, bouton)

    def glisse(self, fenetre, largeur, hauteur):
        h = self.hasard
        x, y = h.randrange(max(largeur, 1)), h.randrange(max(hauteur, 1))
        x2, y2 = h.randrange(max(largeur, 1)), h.randrange(max(hauteur, 1))
        modificateur = h.choice((None, None, None, "shift", "ctrl"))
        self.note("drag %d,%d -> %d,%d%s" % (x, y, x2, y2, " with " + modificateur if modificateur else ""))
        commande = ["mousemove", "--window", fenetre, x, y]
        if modificateur:
            commande += ["keydown", modificateur]
        commande += ["mousedown", 1]
        for k in range(1, 5):
            commande += ["mousemove", "--window", fenetre, x + (x2 - x) * k // 4, y + (y2 - y) * k // 4, "sleep",
                         "0.05"]
        commande += ["mouseup", 1]
        if modificateur:
            commande += ["keyup", modificateur]
        self.xdotool(*commande)

    def roulette(self, fenetre, largeur, hauteur):
        h = self.hasard
        x, y = h.randrange(max(largeur, 1)), h.randrange(max(hauteur, 1))
        bouton = h.choice((4, 5))
        fois = h.randint(1, 6)
        self.note("wheel %d x%d at %d,%d" % (bouton, fois, x, y))
        self.xdotool("mousemove", "--window", fenetre, x, y, "click", "--repeat", fois, "--delay", 30, bouton)

    def une_action(self):
        h = self.hasard
        active = self.fenetre_active()
        if active is None:
            fenetres = self.fenetres_editeur()
            if fenetres:
                choisie = h.choice(fenetres)
                self.note("activate window %s" % choisie)
                self.xdotool("windowactivate", "--sync", choisie)
            else:
                time.sleep(0.2)
            return
        fenetre, titre, largeur, hauteur = active
        self.titres[titre] += 1
        if titre != self.titre_precedent:
            self.titre_precedent = titre
            self.note("in window %r (%dx%d)" % (titre, largeur, hauteur))
        if titre.startswith(TITRES_FICHIERS):
            self.dans_fichiers()
            return
        if titre == "Zentora Suite" and largeur > 600 and h.random() < 0.2:
            # The main window without a show: most actions need one.
            self.touches(h.choice(("ctrl+n", "ctrl+o", "ctrl+n")))
            return
        tirage = h.random()
        if tirage < 0.14:
            self.menu()
        elif tirage < 0.24:
            self.touches(h.choice(RACCOURCIS))
        elif tirage < 0.46:
            self.touches(*(h.choice(CONTROLES) for _ in range(h.randint(1, 4))))
        elif tirage < 0.52:
            self.touches("alt+" + h.choice("abcdefghijklmnopqrstuvwxyz"))
        elif tirage < 0.64:
            self.tape(self.texte_hasard(CARACTERES, 1, 10))
            if h.random() < 0.5:
                self.touches(h.choice(("Return", "Tab", "KP_Enter")))
        elif tirage < 0.84:
            self.clic(fenetre, largeur, hauteur)
        elif tirage < 0.91:
            self.glisse(fenetre, largeur, hauteur)
        elif tirage < 0.95:
            self.roulette(fenetre, largeur, hauteur)
        elif tirage < 0.97:
            fenetres = self.fenetres_editeur()
            if fenetres:
                choisie = h.choice(fenetres)
                self.note("activate window %s" % choisie)
                self.xdotool("windowactivate", choisie)
        else:
            pause = h.uniform(0.5, 2.5)  # lets a device dialog work
            self.note("pause %.1f s" % pause)
            time.sleep(pause)

    # --- the soak ----------------------------------------------------------

    def tourne(self):
        print("soak: seed %d, %d s, sandbox %s" % (self.graine, self.args.secondes, self.bac.racine), flush=True)
        self.debut = time.monotonic()
        fin = self.debut + self.args.secondes
        self.demarre_affichage()
        self.demarre_editeur()
        while time.monotonic() < fin:
            self.verifie()
            self.une_action()
            self.nb_actions += 1
            time.sleep(self.hasard.uniform(0.02, 0.25))
        self.verifie()
        self.arrete(self.editeur)
        self.editeur.wait()
        time.sleep(0.5)
        if self.rapports_sanitizers():
            self.verifie()

    def bilan(self):
        print("soak: %d actions in %d runs of the editor" % (self.nb_actions, self.tour))
        print("soak: windows met: " + ", ".join("%s (%d)" % (t or "(untitled)", n)
                                               for t, n in self.titres.most_common()))
        messages = collections.Counter()
        for tour in range(1, self.tour + 1):
            for ligne in lit(os.path.join(self.bac.d["rapports"], "editeur-%d.log" % tour)).splitlines():
                messages[ligne.split("] ", 1)[-1]] += 1
        for message, n in messages.most_common(10):
            print("soak: the editor said (%d times): %s" % (n, message))
        lanceurs = lit(self.bac.journal_lanceurs).splitlines()
        if lanceurs:
            print("soak: launchers called (stubs): " + "; ".join(lanceurs[-10:]))

    def garde(self, raison):
        if not self.args.sortie:
            return None
        dossier = os.path.join(self.args.sortie, "echec-%d-%d" % (self.graine, int(time.time())))
        shutil.copytree(self.bac.d["rapports"], dossier, dirs_exist_ok=True)
        shutil.copytree(self.bac.d["documents"], os.path.join(dossier, "documents"), dirs_exist_ok=True)
        ecrit(os.path.join(dossier, "raison.txt"), raison)
        subprocess.run(["import", "-window", "root", os.path.join(dossier, "ecran.png")], env=self.bac.env,
                       capture_output=True, timeout=30)
        return dossier


def main():
    parseur = argparse.ArgumentParser(description="Random input into the real editor.")
    parseur.add_argument("--bin", required=True, help="folder of zentora-suite and zentora-sim")
    parseur.add_argument("--sources", required=True, help="the source tree (examples, suppressions)")
    parseur.add_argument("--secondes", type=float, required=True, help="how long the soak runs")
    parseur.add_argument("--graine", type=int, default=None, help="the seed (random when not given)")
    parseur.add_argument("--blocage", type=float, default=10, help="seconds without a heartbeat that make a hang")
    parseur.add_argument("--garder", action="store_true", help="keep the sandbox (actions, logs, files)")
    parseur.add_argument("--sortie", default=None, help="where a failure's files are kept")
    args = parseur.parse_args()
    if args.graine is None:
        args.graine = random.SystemRandom().randrange(1, 2**31)
    for outil in ("Xvfb", "openbox", "xdotool", "xprop"):
        if shutil.which(outil) is None:
            print("%s is missing (scripts/deps.sh installs it)" % outil, file=sys.stderr)
            return 1
    soak = Soak(args)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    try:
        soak.tourne()
        soak.bilan()
    except Echec as e:
        raison = "%s\nseed %d, run %d, after %d actions\nlast actions:\n%s\n" % (
            e, soak.graine, soak.tour, soak.nb_actions, "\n".join(soak.actions))
        print("SOAK FAILED: " + raison, file=sys.stderr)
        dossier = soak.garde(raison)
        if dossier:
            print("soak: the failure's files are in %s" % dossier, file=sys.stderr)
        soak.bilan()
        return 1
    finally:
        soak.arrete_tout()
        if args.garder:
            print("soak: sandbox kept in %s" % soak.bac.racine)
        else:
            soak.bac.efface()
    print("soak passed: seed %d, %d s" % (soak.graine, args.secondes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
