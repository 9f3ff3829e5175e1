#pragma once
// The files of a distribution that the manifest lists, in manifest order.
// Names are stored in the manifest exactly as written here, "\" included.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 19> seznam_souboru = {
    "TESTDRM.EXE",
    "TESTDRM.TXT",
    "LEXIKON.DAT",
    "DRMOL.EXE",
    "DRMOL.ICO",
    "DRMOL.TXT",
    "ZMENY.TXT",
    "DOPLNKY\\EDITORKA.EXE",
    "DOPLNKY\\KUS.EXE",
    "DOPLNKY\\ZOB.EXE",
    "DOPLNKY\\BLUDIST.EXE",
    "DOPLNKY\\POCTAR.EXE",
    "DOPLNKY\\SCHOVKA.EXE",
    "DOPLNKY\\SCHOVKA.TAB",
    "DOPLNKY\\ZABICKA.EXE",
    "DOPLNKY\\KANON.EXE",
    "DOPLNKY\\SLABIKY.EXE",
    "DOPLNKY\\AUTICKA.EXE",
    "DOPLNKY\\DOPLNKY.TXT",
};
