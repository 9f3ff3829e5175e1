// Writes a realistic grammar source of the given number of blocks: quoted
// Czech words in code page 1250, word references with nesting texts and
// attributes, parentheses and operators, answers with references, comments
// and free lines, all with CR LF line ends. The same arguments always give
// the same bytes. Three shapes:
//   long   sentences as answers, a comment on every free line (the default);
//   short  answers of 10 to 40 bytes, short conditions, most with a reference;
//   refs   conditions heavy with quoted words and word references.
//
//   gen_grammar FILE BLOCKS [long|short|refs]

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

const char* const kratke_odpovedi[] = {
    "Ano, to vim.",          "To je pravda.",
    "Nevim, co na to rict.", "A proc si to myslis?",
    "Hmm, zajimave.",        "Opravdu? To bych nerekl.",
    "Mozna ano, mozna ne.",  "Jasne, rozumim ti dobre, pokracuj.",
};

std::string kratka_podminka(Nahoda& nahoda)
{
    std::string radek;
    if (nahoda.dalsi(4) != 0) {
        radek += "{1@>";
        radek += vyber(nahoda, atributy);
        radek += "} && ";
    }
    radek += "S\"";
    radek += vyber(nahoda, slova);
    radek += "\"";
    return radek;
}

std::string kratka_odpoved(Nahoda& nahoda, bool s_odkazem)
{
    std::string radek = vyber(nahoda, kratke_odpovedi);
    if (s_odkazem && nahoda.dalsi(3) == 0)
        radek += " {1@>mc}";
    else if (nahoda.dalsi(2) == 0)
        radek += " A co ty?";
    return radek;
}

// One item of a condition heavy with references: a quoted word, a word
// reference with a nesting text and attributes, or a 100% meaning.
std::string polozka_odkazu(Nahoda& nahoda, int id, bool jen_odkaz = false)
{
    std::string polozka;
    switch (jen_odkaz ? 1 + nahoda.dalsi(3) : nahoda.dalsi(4)) {
    case 0:
        polozka = std::string(1, "SZV"[nahoda.dalsi(3)]) + "\"" + vyber(nahoda, slova) + "\"";
        break;
    case 1:
        polozka = "{" + std::to_string(id) + "@\"" + vyber(nahoda, slova) + "\">" +
                  vyber(nahoda, atributy) + "-" + vyber(nahoda, atributy) + "}";
        break;
    case 2:
        polozka = "{" + std::to_string(id) + "p@12?>" + vyber(nahoda, atributy) + "}";
        break;
    default:
        polozka = "{{" + std::to_string(id) + "@C>" + vyber(nahoda, atributy) + "-" +
                  vyber(nahoda, atributy) + "-" + vyber(nahoda, atributy) + "}}";
        break;
    }
    return polozka;
}

std::string podminka_s_odkazy(Nahoda& nahoda)
{
    // IDs 1 and 2 always appear, for the answers to use.
    std::string radek =
        "(" + polozka_odkazu(nahoda, 1, true) + " && " + polozka_odkazu(nahoda, 2, true) + ")";
    const unsigned dalsich = 3 + nahoda.dalsi(5);
    for (unsigned i = 0; i < dalsich; ++i)
        radek += (nahoda.dalsi(2) ? " && " : " || ") + polozka_odkazu(nahoda, 1 + nahoda.dalsi(9));
    return radek;
}

std::string odpoved_s_odkazy(Nahoda& nahoda)
{
    std::string radek = vyber(nahoda, kratke_odpovedi);
    radek += " {1@>";
    radek += vyber(nahoda, atributy);
    radek += "} a {2@?>mc-1p}.";
    return radek;
}

enum class Tvar { dlouhy, kratky, odkazy };

}  // namespace

int main(int argc, char** argv)
{
    const std::string jmeno_tvaru = argc == 4 ? argv[3] : "long";
    Tvar tvar = Tvar::dlouhy;
    if (jmeno_tvaru == "short")
        tvar = Tvar::kratky;
    else if (jmeno_tvaru == "refs")
        tvar = Tvar::odkazy;
    if ((argc != 3 && argc != 4) || (tvar == Tvar::dlouhy && jmeno_tvaru != "long")) {
        std::fprintf(stderr, "usage: gen_grammar FILE BLOCKS [long|short|refs]\n");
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
        const std::string nalada = (nahoda.dalsi(2) ? "+" : "-") + std::to_string(nahoda.dalsi(10));
        switch (tvar) {
        case Tvar::dlouhy:
            radek(podminka(nahoda));
            radek(nalada + " nalada");
            for (int cislo = 0; cislo < 7; ++cislo)
                radek(odpoved(nahoda, cislo));
            radek("");
            radek("# blok " + std::to_string(blok + 1) + ": volny radek, " + vyber(nahoda, slova));
            radek("volny radek, tilda ~ uprostred radku nic nekonci");
            radek("");
            break;
        case Tvar::kratky: {
            const std::string podminka = kratka_podminka(nahoda);
            radek(podminka);
            radek(nalada);
            for (int cislo = 0; cislo < 7; ++cislo)
                radek(kratka_odpoved(nahoda, podminka[0] == '{'));
            radek("");
            radek("# blok " + std::to_string(blok + 1) + ", " + vyber(nahoda, slova));
            radek("");
            radek("");
            break;
        }
        case Tvar::odkazy:
            radek(podminka_s_odkazy(nahoda));
            radek(nalada);
            for (int cislo = 0; cislo < 7; ++cislo)
                radek(odpoved_s_odkazy(nahoda));
            radek("");
            radek("");
            radek("");
            radek("");
            break;
        }
        radek("");
    }
    if (std::fclose(vystup) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
