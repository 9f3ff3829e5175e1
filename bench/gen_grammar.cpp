// Writes a realistic grammar source of the given number of blocks: quoted
// Czech words in code page 1250, word references with nesting texts and
// attributes, parentheses and operators, answers with references, comments
// and free lines, all with CR LF line ends. The same arguments always give
// the same bytes.
//
//   gen_grammar FILE BLOCKS

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Czech words in code page 1250 (0xEC e-caron, 0xED i-acute, 0xE1 a-acute,
// 0xF8 r-caron, 0xE8 c-caron, 0xF9 u-ring, 0x9A s-caron, 0x9E z-caron).
const char* const slova[] = {
    "chata",     "pes",           "d\xF9m",           "d\xEDt\xEC", "nemocnice",   "v\xEC\x64\xECt",
    "m\xEC",     "ticho",         "chleba",           "vchod",      "kn\xEDha",    "\x9Akola",
    "u\xE8itel", "kamar\xE1\x64", "po\xE8\xEDta\xE8", "nebe",       "hv\xECzda",   "\xF8\x65ka",
    "ml\xE9ko",  "jablko",        "ko\xE8ka",         "pt\xE1k",    "sn\xEDh",     "mraky",
    "den",       "noc",           "t\xEC\x9Eko",      "pln\xEC",    "dob\xF8\xED", "zl\xFD",
};
const char* const atributy[] = {"mc", "1p", "jc", "2p", "c1", "r2",
                                "zA", "T3", "P9", "nN", "3o", "vD"};
const char* const odpovedi[] = {
    "To je zajimave, rekni mi o tom vic.",
    "Proc si myslis, ze",
    "Ja o tom moc nevim, ale rad se dozvim vic.",
    "Opravdu? A co na to rikaji ostatni?",
    "Hmm, tomu nerozumim, zkus to rict jinak.",
    "To me tesi!",
    "A jak se ti libi",
};

// A small fixed generator, so that every machine makes the same grammar.
struct Nahoda {
    unsigned long long stav;
    unsigned dalsi(unsigned rozsah)
    {
        stav = stav * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((stav >> 33) % rozsah);
    }
};

template <size_t n>
const char* vyber(Nahoda& nahoda, const char* const (&seznam)[n])
{
    return seznam[nahoda.dalsi(n)];
}

std::string podminka(Nahoda& nahoda)
{
    std::string radek = "S\"";
    radek += vyber(nahoda, slova);
    radek += "\" && (V\"";
    radek += vyber(nahoda, slova);
    radek += "\" || {1@";
    radek += std::to_string(1 + nahoda.dalsi(9));
    radek += "\"";
    radek += vyber(nahoda, slova);
    radek += "\">";
    radek += vyber(nahoda, atributy);
    radek += "-";
    radek += vyber(nahoda, atributy);
    radek += "}) && !Z\"";
    radek += vyber(nahoda, slova);
    radek += "\"";
    if (nahoda.dalsi(3) == 0)
        radek += " && {{2@C?>jc}}";
    if (nahoda.dalsi(2) == 0)
        radek += "   # poznamka autora ke bloku";
    return radek;
}

std::string odpoved(Nahoda& nahoda, int cislo)
{
    std::string radek = vyber(nahoda, odpovedi);
    radek += " ";
    if (cislo % 2 == 0) {
        radek += "{1@?>";
        radek += vyber(nahoda, atributy);
        radek += "} ";
    } else {
        radek += "\"";
        radek += vyber(nahoda, slova);
        radek += "\" ";
    }
    radek += vyber(nahoda, slova);
    radek += cislo % 3 == 0 ? "?" : ".";
    return radek;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_grammar FILE BLOCKS\n");
        return 2;
    }
    std::FILE* vystup = std::fopen(argv[1], "wb");
    if (vystup == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const long bloku = std::atol(argv[2]);
    Nahoda nahoda{20261212};
    auto radek = [vystup](const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), vystup);
        std::fwrite("\r\n", 1, 2, vystup);
    };
    for (long blok = 0; blok < bloku; ++blok) {
        radek(podminka(nahoda));
        radek((nahoda.dalsi(2) ? "+" : "-") + std::to_string(nahoda.dalsi(10)) + " nalada");
        for (int cislo = 0; cislo < 7; ++cislo)
            radek(odpoved(nahoda, cislo));
        radek("");
        radek("# blok " + std::to_string(blok + 1) + ": volny radek, " + vyber(nahoda, slova));
        radek("volny radek, tilda ~ uprostred radku nic nekonci");
        radek("");
        radek("");
    }
    if (std::fclose(vystup) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
