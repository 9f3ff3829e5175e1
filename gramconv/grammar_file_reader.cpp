#include "grammar_file_reader.h"

#include "big_endian.h"
#include "file_handle.h"
#include "text_output.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>

namespace {

// A finished header stores the fixed bytes scrambled, an unfinished one as
// they are. The two forms could only agree if M + K and K - M were both 0.
static_assert(static_cast<uint8_t>(2 * M) != 0);

using Cislo = unsigned long long;

bool ohlas(Porucha& porucha, DruhPoruchy druh, std::string popis)
{
    porucha.druh = druh;
    porucha.popis = std::move(popis);
    return false;
}

bool ohlas_chybu_cteni(Porucha& porucha)
{
    return ohlas(porucha, DruhPoruchy::nelze_cist, "chyba pri cteni souboru");
}

// Reads `pocet` bytes at `pozice`. A stream that ends sooner changed
// since its length was taken.
bool precti_na_pozici(std::FILE* soubor, uint64_t pozice, uint8_t* cil, size_t pocet)
{
    return fseeko(soubor, static_cast<off_t>(pozice), SEEK_SET) == 0 &&
           std::fread(cil, 1, pocet, soubor) == pocet;
}

// The least and the most records that `pocet_bloku` blocks hold: every
// block begun gives its condition and at most seven answers, and only the
// last, cut short by "~", may have fewer than eight.
uint64_t nejmene_zaznamu(uint16_t pocet_bloku)
{
    return pocet_bloku == 0 ? 0 : (pocet_bloku - 1u) * uint64_t{zaznamu_v_bloku} + 1;
}
uint64_t nejvic_zaznamu(uint16_t pocet_bloku)
{
    return pocet_bloku * uint64_t{zaznamu_v_bloku};
}

bool muze_koncit(const CteniGramatiky& c, uint64_t pocet_zaznamu)
{
    return c.dokoncena && pocet_zaznamu >= nejmene_zaznamu(c.pocet_bloku) &&
           pocet_zaznamu <= nejvic_zaznamu(c.pocet_bloku);
}

void pridej_mozny_konec(CteniGramatiky& c, uint64_t pozice, const KontrolniSoucet& soucty)
{
    if (c.pocet_moznych_koncu < c.mozne_konce.size())
        c.mozne_konce[c.pocet_moznych_koncu++] = {pozice, soucty};
}

bool precti_hlavicku(CteniGramatiky& c, Porucha& porucha)
{
    uint8_t b[max_delka_cele_hlavicky];
    const size_t k_dispozici = static_cast<size_t>(std::min<uint64_t>(c.delka_souboru, sizeof b));
    if (!precti_na_pozici(c.soubor, 0, b, k_dispozici))
        return ohlas_chybu_cteni(porucha);

    const auto* ocekavany = reinterpret_cast<const uint8_t*>(identifikace);
    for (size_t i = 0; i <= delka_identifikace; ++i) {
        if (i == k_dispozici)
            return ohlas(porucha, DruhPoruchy::zkraceny,
                         naformatuj("soubor je zkracen: ma jen %zu bajtu a konci v identifikacnim "
                                    "textu, ktery ma %zu bajtu a nulovy bajt",
                                    k_dispozici, delka_identifikace));
        if (b[i] != ocekavany[i])
            return ohlas(porucha, DruhPoruchy::neni_gramatika,
                         naformatuj("neni to prelozena gramatika: na bajtu %zu identifikacniho "
                                    "textu ma byt %u, je tam %u",
                                    i, ocekavany[i], b[i]));
    }
    if (k_dispozici <= pozice_poctu_vyplne)
        return ohlas(porucha, DruhPoruchy::zkraceny,
                     naformatuj("soubor je zkracen: konci pred poctem vyplne na bajtu %zu",
                                pozice_poctu_vyplne));
    const unsigned pocet_vyplne = b[pozice_poctu_vyplne] ^ N;
    if (pocet_vyplne > max_pocet_vyplne)
        return ohlas(porucha, DruhPoruchy::hlavicka,
                     naformatuj("pocet vyplne na bajtu %zu je %u, nejvic muze byt %u",
                                pozice_poctu_vyplne, pocet_vyplne, max_pocet_vyplne));
    c.pocet_vyplne = static_cast<uint8_t>(pocet_vyplne);
    const size_t h = delka_hlavicky(pocet_vyplne);
    const size_t cela_hlavicka = h + delka_dodatku_hlavicky;
    if (k_dispozici < cela_hlavicka)
        return ohlas(porucha, DruhPoruchy::zkraceny,
                     naformatuj("soubor je zkracen: ma jen %zu bajtu, hlavicka jich ma %zu",
                                k_dispozici, cela_hlavicka));
    c.zacatek_zaznamu = cela_hlavicka;

    // A compilation that stopped left the key and the fixed bytes as they
    // are and the block count and header checksums zero.
    const size_t pozice_klice_ = pozice_klice(pocet_vyplne);
    const uint8_t* pevne = b + pozice_klice_ + 1;
    if (std::memcmp(pevne, pevne_bajty, pocet_pevnych_bajtu) == 0) {
        for (size_t i = h; i < cela_hlavicka; ++i)
            if (b[i] != 0)
                return ohlas(porucha, DruhPoruchy::hlavicka,
                             naformatuj("hlavicka nedokoncene gramatiky ma na bajtu %zu hodnotu %u "
                                        "misto 0",
                                        i, b[i]));
        c.dokoncena = false;
        c.klic = b[pozice_klice_];
        c.konec_zaznamu = c.delka_souboru;
        return true;
    }

    // The header as it stood before its fields were scrambled.
    c.dokoncena = true;
    uint8_t hlavicka[max_delka_cele_hlavicky];
    std::memcpy(hlavicka, b, h + 2);
    const uint8_t klic = b[pozice_klice_] ^ N;
    hlavicka[pozice_klice_] = klic;
    for (size_t i = pozice_klice_ + 1; i < h + 2; ++i)
        hlavicka[i] = odmichej_pole(b[i], klic);
    for (size_t i = 0; i < pocet_pevnych_bajtu; ++i) {
        const size_t pozice = pozice_klice_ + 1 + i;
        if (hlavicka[pozice] != pevne_bajty[i])
            return ohlas(porucha, DruhPoruchy::hlavicka,
                         naformatuj("pevny bajt hlavicky na bajtu %zu ma po odmichani klicem %u "
                                    "hodnotu %u misto %u (je poskozen on nebo klic na bajtu %zu)",
                                    pozice, klic, hlavicka[pozice], pevne_bajty[i], pozice_klice_));
    }
    pridej_bajty(c.soucty_hlavicky, hlavicka, h + 2);
    if (c.soucty_hlavicky.soucet != b[h + 2] || c.soucty_hlavicky.xor_ != b[h + 3])
        return ohlas(porucha, DruhPoruchy::soucet_hlavicky,
                     naformatuj("kontrolni soucet hlavicky nesouhlasi: na bajtech %zu a %zu je "
                                "ulozen soucet %u a xor %u, hlavicka dava soucet %u a xor %u",
                                h + 2, h + 3, b[h + 2], b[h + 3], c.soucty_hlavicky.soucet,
                                c.soucty_hlavicky.xor_));
    c.klic = klic;
    c.pocet_bloku = static_cast<uint16_t>(nacti_cislo(hlavicka + h, 2));
    if (c.delka_souboru < cela_hlavicka + delka_zaverecneho_souctu)
        return ohlas(porucha, DruhPoruchy::zkraceny,
                     naformatuj("soubor je zkracen: ma jen %llu bajtu, za hlavickou chybi "
                                "zaverecny kontrolni soucet",
                                static_cast<Cislo>(c.delka_souboru)));
    c.konec_zaznamu = c.delka_souboru - delka_zaverecneho_souctu;
    return true;
}

// Reads the next block of record bytes, never past the end of the records.
bool dopln_blok(CteniGramatiky& c)
{
    const uint64_t zbyva = c.konec_zaznamu - c.pozice;
    const size_t pocet = static_cast<size_t>(std::min<uint64_t>(zbyva, c.blok.size()));
    c.v_bloku = 0;
    c.konec_bloku = 0;
    if (pocet == 0)
        return false;
    if (std::fread(c.blok.data(), 1, pocet, c.soubor) != pocet) {
        c.chyba_cteni = true;
        return false;
    }
    c.konec_bloku = pocet;
    return true;
}

void zacni_zaznamy(CteniGramatiky& c)
{
    c.soucty_zaznamu = {};
    c.pocet_zaznamu = 0;
    c.pozice = c.zacatek_zaznamu;
    c.pozice_v_zaznamu = 0;
    c.zacatek_rozpracovaneho = c.zacatek_zaznamu;
    c.delka_rozpracovaneho = 0;
    c.chyba_cteni = false;
    c.pocet_moznych_koncu = 0;
    c.v_bloku = 0;
    c.konec_bloku = 0;
    if (muze_koncit(c, 0))
        pridej_mozny_konec(c, c.zacatek_zaznamu, {});
}

std::string popis_zaznamu(uint64_t cislo, uint64_t pozice)
{
    return naformatuj("%lu. zaznam od bajtu %llu", static_cast<unsigned long>(cislo),
                      static_cast<Cislo>(pozice));
}

bool dokonci_nedokoncenou(CteniGramatiky& c, Porucha& porucha)
{
    if (c.delka_rozpracovaneho != 0)
        return ohlas(
            porucha, DruhPoruchy::zkraceny,
            naformatuj("soubor je zkracen: nedokoncena gramatika konci uprostred zaznamu "
                       "(%s)",
                       popis_zaznamu(c.pocet_zaznamu + 1, c.zacatek_rozpracovaneho).c_str()));
    if (c.pocet_zaznamu > nejvic_zaznamu(max_pocet_bloku))
        return ohlas(porucha, DruhPoruchy::pocet_bloku,
                     naformatuj("nedokoncena gramatika ma %lu zaznamu, do %u bloku se jich vejde "
                                "nejvic %llu",
                                static_cast<unsigned long>(c.pocet_zaznamu), max_pocet_bloku,
                                static_cast<Cislo>(nejvic_zaznamu(max_pocet_bloku))));
    return ohlas(
        porucha, DruhPoruchy::nedokonceny,
        naformatuj("nedokoncena gramatika: preklad skoncil chybou po %lu. zaznamu, hlavicka "
                   "nema pocet bloku ani kontrolni soucet a chybi zaverecny kontrolni soucet",
                   static_cast<unsigned long>(c.pocet_zaznamu)));
}

}  // namespace

bool zacni_cteni(CteniGramatiky& c, std::FILE* soubor, Porucha& porucha)
{
    c.soubor = soubor;
    c.soucty_hlavicky = {};
    c.pocet_bloku = 0;
    porucha = {};
    if (fseeko(soubor, 0, SEEK_END) != 0)
        return ohlas(porucha, DruhPoruchy::nelze_cist,
                     "soubor nelze cist od zacatku znovu (neni to obycejny soubor)");
    const off_t delka = ftello(soubor);
    if (delka < 0)
        return ohlas_chybu_cteni(porucha);
    c.delka_souboru = static_cast<uint64_t>(delka);
    if (!precti_hlavicku(c, porucha))
        return false;
    for (unsigned pozice = 0; pozice < 256; ++pozice)
        for (unsigned bajt = 0; bajt < 256; ++bajt)
            c.mezihodnoty[pozice << 8 | bajt] = odmichej_mezihodnotu(
                static_cast<uint8_t>(bajt), static_cast<uint8_t>(pozice), c.klic);
    for (size_t pozice = 0; pozice < c.nuly.size(); ++pozice)
        c.nuly[pozice] = zamichej_mezihodnotu(0, static_cast<uint8_t>(pozice), c.klic);
    return vrat_na_zaznamy(c) || ohlas_chybu_cteni(porucha);
}

bool vrat_na_zaznamy(CteniGramatiky& c)
{
    zacni_zaznamy(c);
    return fseeko(c.soubor, static_cast<off_t>(c.zacatek_zaznamu), SEEK_SET) == 0;
}

namespace {

// A record handed out.
const PrectenyZaznam* vydej_zaznam(CteniGramatiky& c, char* zaznam, size_t delka)
{
    c.zaznam.bajty = zaznam;
    c.zaznam.delka = delka;
    c.zaznam.cislo = ++c.pocet_zaznamu;
    c.zaznam.pozice = c.zacatek_rozpracovaneho;
    c.zacatek_rozpracovaneho = c.pozice;
    c.delka_rozpracovaneho = 0;
    c.pozice_v_zaznamu = 0;
    return &c.zaznam;
}

template <bool bez_bajtu>
const PrectenyZaznam* precti_dalsi_zaznam(CteniGramatiky& c)
{
    const uint8_t* mezihodnoty = c.mezihodnoty.data();
    for (;;) {
        if (c.v_bloku == c.konec_bloku && !dopln_blok(c))
            return nullptr;
        // The hot loop keeps its state in locals and hands it back at the
        // end of the record or of the block.
        const uint8_t* bajty = c.blok.data();
        size_t i = c.v_bloku;
        const size_t konec = c.konec_bloku;
        auto radek = static_cast<uint16_t>(c.pozice_v_zaznamu << 8);
        KontrolniSoucet soucty = c.soucty_zaznamu;
        size_t delka = c.delka_rozpracovaneho;
        char* zaznam = c.bajty_zaznamu.data();
        bool cely = false;
        for (; i < konec; ++i) {
            const uint8_t mezi = mezihodnoty[radek | bajty[i]];
            pridej_bajt(soucty, mezi);
            if (mezi == 0) {
                cely = true;
                ++i;
                break;
            }
            if (!bez_bajtu && delka < max_delka_zaznamu)
                zaznam[delka] = static_cast<char>(puvodni_znak(mezi));
            ++delka;
            radek = static_cast<uint16_t>(radek + 256);
        }
        c.pozice += i - c.v_bloku;
        c.v_bloku = i;
        c.soucty_zaznamu = soucty;
        c.pozice_v_zaznamu = static_cast<uint8_t>(radek >> 8);
        c.delka_rozpracovaneho = delka;
        if (!cely)
            continue;

        const PrectenyZaznam* vydany = vydej_zaznam(c, zaznam, delka);
        if (muze_koncit(c, c.pocet_zaznamu))
            pridej_mozny_konec(c, c.pozice, soucty);
        return vydany;
    }
}

// The index of the first zero among the `kus` bytes, or `kus` when there
// is none: a loop of fixed length without an early exit, which the
// compiler does many bytes at a time.
template <size_t kus>
size_t prvni_nula(const uint8_t (&bajty)[kus])
{
    static_assert(kus <= UINT8_MAX);
    uint8_t prvni = kus;
    for (size_t k = 0; k < kus; ++k)
        prvni =
            std::min(prvni, bajty[k] == 0 ? static_cast<uint8_t>(k) : static_cast<uint8_t>(kus));
    return prvni;
}

// The records without their checksum pair, 64 bytes at a time: the bytes
// are compared with the stored form of a NUL at their places, and the
// first equal one (memchr finds it) ends the record. Loops of a fixed
// length over plain arrays, which the compiler turns into vector code.
const PrectenyZaznam* precti_bez_souctu(CteniGramatiky& c)
{
    constexpr size_t kus = 64;
    static_assert(std::tuple_size_v<decltype(c.nuly)> >= 256 + kus);
    const uint8_t klic = c.klic;
    char* zaznam = c.bajty_zaznamu.data();
    for (;;) {
        if (c.v_bloku == c.konec_bloku && !dopln_blok(c))
            return nullptr;
        const size_t zacatek = c.v_bloku;
        size_t i = zacatek;
        const size_t konec = c.konec_bloku;
        uint8_t pozice = c.pozice_v_zaznamu;
        size_t delka = c.delka_rozpracovaneho;
        bool cely = false;
        while (i < konec && !cely) {
            const uint8_t* bajty = c.blok.data() + i;
            size_t pocet = 0;  // the record's bytes in this piece
            if (konec - i >= kus) {
                uint8_t rozdil[kus];
                const uint8_t* nuly = c.nuly.data() + pozice;
                for (size_t k = 0; k < kus; ++k)
                    rozdil[k] = static_cast<uint8_t>(bajty[k] ^ nuly[k]);
                pocet = prvni_nula(rozdil);
                cely = pocet < kus;
                char znaky[kus];
                for (size_t k = 0; k < kus; ++k)
                    znaky[k] = static_cast<char>(puvodni_znak(
                        odmichej_mezihodnotu(bajty[k], static_cast<uint8_t>(pozice + k), klic)));
                if (delka < max_delka_zaznamu)
                    std::memcpy(zaznam + delka, znaky, std::min(pocet, max_delka_zaznamu - delka));
            } else {
                // The end of the block, byte by byte.
                for (; i + pocet < konec; ++pocet) {
                    const uint8_t znak = puvodni_znak(odmichej_mezihodnotu(
                        bajty[pocet], static_cast<uint8_t>(pozice + pocet), klic));
                    if (znak == '\0') {
                        cely = true;
                        break;
                    }
                    if (delka + pocet < max_delka_zaznamu)
                        zaznam[delka + pocet] = static_cast<char>(znak);
                }
            }
            delka += pocet;
            i += pocet + (cely ? 1 : 0);
            pozice = static_cast<uint8_t>(pozice + pocet);
        }
        c.pozice += i - zacatek;
        c.v_bloku = i;
        c.pozice_v_zaznamu = pozice;
        c.delka_rozpracovaneho = delka;
        if (cely)
            return vydej_zaznam(c, zaznam, delka);
    }
}

}  // namespace

const PrectenyZaznam* precti_zaznam(CteniGramatiky& c)
{
    return c.bez_souctu ? precti_bez_souctu(c) : precti_dalsi_zaznam<false>(c);
}

void projdi_zaznamy(CteniGramatiky& c)
{
    // Until the count of records reaches the least that the block count
    // allows, the trailer cannot begin: only the checksum pair, the count
    // and the start of the last record are kept.
    const uint64_t mez = c.dokoncena ? nejmene_zaznamu(c.pocet_bloku) : UINT64_MAX;
    const uint8_t* mezihodnoty = c.mezihodnoty.data();
    const uint8_t klic = c.klic;
    while (c.pocet_zaznamu < mez) {
        if (c.v_bloku == c.konec_bloku && !dopln_blok(c))
            return;
        const uint8_t* bajty = c.blok.data();
        const uint64_t zacatek_bloku = c.pozice - c.v_bloku;
        size_t i = c.v_bloku;
        const size_t konec = c.konec_bloku;
        auto radek = static_cast<uint16_t>(c.pozice_v_zaznamu << 8);
        KontrolniSoucet soucty = c.soucty_zaznamu;
        uint64_t pocet = c.pocet_zaznamu;
        size_t konec_posledniho = SIZE_MAX;
        // Pieces of 64 bytes: their intermediate values in a loop of fixed
        // length (vector code), the first NUL found by memchr, and the
        // checksum pair run over the bytes up to it.
        constexpr size_t kus = 64;
        while (konec - i >= kus) {
            uint8_t mezi[kus];
            const auto pozice = static_cast<uint8_t>(radek >> 8);
            for (size_t k = 0; k < kus; ++k)
                mezi[k] =
                    odmichej_mezihodnotu(bajty[i + k], static_cast<uint8_t>(pozice + k), klic);
            const size_t pocet_bajtu = prvni_nula(mezi);
            const bool nula = pocet_bajtu < kus;
            pridej_bajty(soucty, mezi, pocet_bajtu);
            i += pocet_bajtu;
            if (!nula) {
                radek = static_cast<uint16_t>(radek + kus * 256);
                continue;
            }
            ++i;
            radek = 0;
            konec_posledniho = i;
            if (++pocet == mez)
                break;
        }
        while (i < konec && pocet < mez) {
            const uint8_t mezi = mezihodnoty[radek | bajty[i]];
            pridej_bajt(soucty, mezi);
            radek = static_cast<uint16_t>(radek + 256);
            ++i;
            if (mezi == 0) {
                radek = 0;
                konec_posledniho = i;
                ++pocet;
            }
        }
        if (konec_posledniho == SIZE_MAX) {
            c.delka_rozpracovaneho += i - c.v_bloku;
        } else {
            c.zacatek_rozpracovaneho = zacatek_bloku + konec_posledniho;
            c.delka_rozpracovaneho = i - konec_posledniho;
        }
        c.pozice += i - c.v_bloku;
        c.v_bloku = i;
        c.pozice_v_zaznamu = static_cast<uint8_t>(radek >> 8);
        c.soucty_zaznamu = soucty;
        c.pocet_zaznamu = pocet;
        if (pocet == mez && muze_koncit(c, pocet))
            pridej_mozny_konec(c, c.pozice, soucty);
    }
    // The last records, where the trailer may begin: one at a time.
    while (precti_dalsi_zaznam<true>(c) != nullptr) {
    }
}

bool dokonci_cteni(CteniGramatiky& c, Porucha& porucha)
{
    porucha = {};
    if (c.chyba_cteni || c.pozice != c.konec_zaznamu)
        return ohlas(porucha, DruhPoruchy::nelze_cist,
                     "chyba pri cteni souboru, nebo se soubor behem cteni zmenil");
    if (!c.dokoncena)
        return dokonci_nedokoncenou(c, porucha);

    // The two last bytes: the trailer of a sound file.
    uint8_t zaver[delka_zaverecneho_souctu];
    const uint64_t e = c.delka_souboru;
    if (!precti_na_pozici(c.soubor, c.konec_zaznamu, zaver, sizeof zaver))
        return ohlas_chybu_cteni(porucha);
    const bool na_hranici = c.delka_rozpracovaneho == 0;
    const uint8_t soucet = c.soucty_zaznamu.soucet;
    const uint8_t xor_ = c.soucty_zaznamu.xor_;
    const bool soucet_sedi = soucet == zaver[0] && xor_ == zaver[1];

    if (na_hranici && soucet_sedi) {
        if (muze_koncit(c, c.pocet_zaznamu))
            return true;
        return ohlas(
            porucha, DruhPoruchy::pocet_bloku,
            naformatuj("pocet bloku nesouhlasi se zaznamy: hlavicka udava na bajtech %zu a "
                       "%zu %u bloku, tedy %llu az %llu zaznamu, soubor jich ma %lu",
                       c.zacatek_zaznamu - 4, c.zacatek_zaznamu - 3, c.pocet_bloku,
                       static_cast<Cislo>(nejmene_zaznamu(c.pocet_bloku)),
                       static_cast<Cislo>(nejvic_zaznamu(c.pocet_bloku)),
                       static_cast<unsigned long>(c.pocet_zaznamu)));
    }

    // A trailer that matches before the end: the file goes on after it.
    for (size_t k = 0; k < c.pocet_moznych_koncu; ++k) {
        const MoznyKonec& konec = c.mozne_konce[k];
        if (konec.pozice >= c.konec_zaznamu)
            continue;
        uint8_t bajty[delka_zaverecneho_souctu];
        if (!precti_na_pozici(c.soubor, konec.pozice, bajty, sizeof bajty))
            return ohlas_chybu_cteni(porucha);
        if (bajty[0] == konec.soucty.soucet && bajty[1] == konec.soucty.xor_) {
            const uint64_t konec_gramatiky = konec.pozice + delka_zaverecneho_souctu;
            return ohlas(
                porucha, DruhPoruchy::bajty_navic,
                naformatuj("za zaverecnym kontrolnim souctem na bajtech %llu a %llu "
                           "nasleduje jeste %llu bajtu: gramatika ma %llu bajtu, soubor %llu",
                           static_cast<Cislo>(konec.pozice), static_cast<Cislo>(konec.pozice + 1),
                           static_cast<Cislo>(e - konec_gramatiky),
                           static_cast<Cislo>(konec_gramatiky), static_cast<Cislo>(e)));
        }
    }

    // The last two bytes read as record bytes: a record that ends with the
    // file, or one byte before it, means that the trailer is missing.
    KontrolniSoucet soucty = c.soucty_zaznamu;
    uint8_t pozice_v_zaznamu = c.pozice_v_zaznamu;
    uint64_t pocet = c.pocet_zaznamu;
    for (size_t i = 0; i < sizeof zaver; ++i) {
        const uint8_t mezi = odmichej_mezihodnotu(zaver[i], pozice_v_zaznamu, c.klic);
        pridej_bajt(soucty, mezi);
        ++pozice_v_zaznamu;
        if (puvodni_znak(mezi) != '\0')
            continue;
        pozice_v_zaznamu = 0;
        ++pocet;
        const bool posledni = i + 1 == sizeof zaver;
        if (muze_koncit(c, pocet) && (posledni || zaver[i + 1] == soucty.soucet))
            return ohlas(
                porucha, DruhPoruchy::zkraceny,
                naformatuj("soubor je zkracen: za %lu. zaznamem, ktery konci na bajtu %llu, "
                           "chybi %s zaverecneho kontrolniho souctu",
                           static_cast<unsigned long>(pocet),
                           static_cast<Cislo>(c.konec_zaznamu + i),
                           posledni ? "oba bajty" : "posledni bajt"));
    }

    if (na_hranici)
        return ohlas(porucha, DruhPoruchy::soucet_zaznamu,
                     naformatuj("kontrolni soucet zaznamu nesouhlasi: na bajtech %llu a %llu je "
                                "ulozen soucet %u a xor %u, zaznamy davaji soucet %u a xor %u",
                                static_cast<Cislo>(c.konec_zaznamu),
                                static_cast<Cislo>(c.konec_zaznamu + 1), zaver[0], zaver[1], soucet,
                                xor_));
    if (c.pocet_zaznamu < nejmene_zaznamu(c.pocet_bloku))
        return ohlas(
            porucha, DruhPoruchy::zkraceny,
            naformatuj("soubor je zkracen: konci uprostred zaznamu (%s); hlavicka udava %u "
                       "bloku, tedy nejmene %llu zaznamu, celych je jen %lu",
                       popis_zaznamu(c.pocet_zaznamu + 1, c.zacatek_rozpracovaneho).c_str(),
                       c.pocet_bloku, static_cast<Cislo>(nejmene_zaznamu(c.pocet_bloku)),
                       static_cast<unsigned long>(c.pocet_zaznamu)));
    return ohlas(porucha, DruhPoruchy::soucet_zaznamu,
                 naformatuj("zaznamy jsou poskozeny: posledni zaznam (%s) nekonci pred zaverecnym "
                            "kontrolnim souctem na bajtu %llu",
                            popis_zaznamu(c.pocet_zaznamu + 1, c.zacatek_rozpracovaneho).c_str(),
                            static_cast<Cislo>(c.konec_zaznamu)));
}

namespace {

bool precti_do_pameti(std::string_view obsah, PrectenaGramatika& g, Porucha& porucha)
{
    g = {};
    auto cteni = std::make_unique<CteniGramatiky>();
    // An empty buffer cannot be opened in memory; it reads as an empty file.
    Soubor soubor(obsah.empty() ? std::fopen("/dev/null", "rb")
                                : fmemopen(const_cast<char*>(obsah.data()), obsah.size(), "rb"));
    if (!soubor)
        return ohlas_chybu_cteni(porucha);
    if (!zacni_cteni(*cteni, soubor.get(), porucha))
        return false;
    std::string prilis_dlouhy;
    while (const PrectenyZaznam* zaznam = precti_zaznam(*cteni)) {
        if (zaznam->delka > max_delka_zaznamu && prilis_dlouhy.empty())
            prilis_dlouhy =
                naformatuj("%s je delsi nez %zu bajtu",
                           popis_zaznamu(zaznam->cislo, zaznam->pozice).c_str(), max_delka_zaznamu);
        g.zaznamy.emplace_back(zaznam->bajty, std::min(zaznam->delka, max_delka_zaznamu));
    }
    g.pocet_vyplne = cteni->pocet_vyplne;
    g.klic = cteni->klic;
    g.pocet_bloku = cteni->pocet_bloku;
    g.soucty_hlavicky = cteni->soucty_hlavicky;
    g.soucty_zaznamu = cteni->soucty_zaznamu;
    if (!dokonci_cteni(*cteni, porucha))
        return false;
    // The file is sound, but no compiler wrote that record, and it is not
    // held whole.
    if (!prilis_dlouhy.empty())
        return ohlas(porucha, DruhPoruchy::zadna, prilis_dlouhy);
    return true;
}

}  // namespace

bool precti_gramatiku(std::string_view soubor, PrectenaGramatika& g, std::string& chyba)
{
    Porucha porucha;
    if (precti_do_pameti(soubor, g, porucha))
        return true;
    chyba = porucha.popis;
    return false;
}

bool precti_nedokoncenou_gramatiku(std::string_view soubor, PrectenaGramatika& g,
                                   std::string& chyba)
{
    Porucha porucha;
    if (precti_do_pameti(soubor, g, porucha)) {
        chyba = "gramatika je dokoncena";
        return false;
    }
    chyba = porucha.popis;
    return porucha.druh == DruhPoruchy::nedokonceny;
}
