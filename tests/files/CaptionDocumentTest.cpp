/*
 * Checks that a caption drops the folder and only the last extension, in any letter case, ignores
 * dots in folder names and keeps a name that starts with a dot whole.
 */
#include "files/CaptionDocument.h"

#include <gtest/gtest.h>

using namespace Zent::Fichier;

TEST(CaptionDocument, TheNameWithoutFolderNorLastExtension)
{
    const struct {
        const char* chemin;
        const char* caption;
    } cas[] = {{"/a/show.tir", "show"},        {"/a/show.v2.TIR", "show.v2"}, {"/a.b/show", "show"},
               {"show.Bak", "show"},           {"/a/.tir", ".tir"},          {"relatif/f.tir", "f"},
               {"/a/F\xC3\xAAte.tir", "F\xEAte"}};
    for (const auto& c : cas)
        EXPECT_EQ(CaptionDocument(c.chemin), c.caption) << c.chemin;
}
