/*
 * Reads a compiled grammar file by offsets. The header is read once from offset 0 and checked, the
 * records are then decoded block by block into the shared CteniGramatiky, and the trailer is
 * judged only after the caller has read to the end. zacni_cteni must come first: it measures the
 * file, reads the header, builds the key's lookup table and seeks to the first record.
 * precti_zaznam is then called until it returns nullptr, and dokonci_cteni judges what was read;
 * vrat_na_zaznamy rewinds for another pass. Every problem becomes a Porucha with a kind, a file
 * offset and a message, and the checks run in a fixed order so that a damaged filler count, an
 * early trailer or a missing one is named before a plain checksum mismatch.
 */
#include "grammar_file_reader.h"

#include "big_endian.h"
#include "text_output.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A finished header stores the fixed bytes scrambled, an unfinished one as
// they are. The two forms could only agree if M + K and K - M were both 0.
static_assert(static_cast<uint8_t>(2 * M) != 0);

using Cislo = unsigned long long;

Porucha porucha(DruhPoruchy druh, uint64_t pozice, std::string popis)
{
    return {druh, pozice, std::move(popis)};
}

Porucha chyba_cteni(uint64_t pozice)
{
    return porucha(DruhPoruchy::nelze_cist, pozice, "chyba pri cteni souboru");
}

// Reads `pocet` bytes at `pozice`. A stream that ends sooner changed
// since its length was taken.
bool precti_na_pozici(std::FILE* soubor, uint64_t pozice, uint8_t* cil, size_t pocet)
{
    // Seeks before every read, so afterwards the stream stands at pozice + pocet. A caller that
    // goes on with sequential reads must seek again, as vrat_na_zaznamy does.
    return fseeko(soubor, static_cast<off_t>(pozice), SEEK_SET) == 0 &&
           std::fread(cil, 1, pocet, soubor) == pocet;
}

// The least and the most records that `pocet_bloku` blocks hold: every
// block begun gives its condition and at most seven answers, and only the
// last, cut short by "~", may have fewer than eight.
uint64_t nejmene_zaznamu(uint16_t pocet_bloku)
{
    // 0 blocks is special-cased to allow exactly 0 records. Example: 1 block gives 1 to 8 records
    // and 2 blocks give 9 to 16, so for any nonzero count the range holds zaznamu_v_bloku values.
    return pocet_bloku == 0 ? 0 : (pocet_bloku - 1u) * uint64_t{zaznamu_v_bloku} + 1;
}
uint64_t nejvic_zaznamu(uint16_t pocet_bloku)
{
    // The product is taken in 64 bits, so the largest uint16_t count cannot overflow.
    return pocet_bloku * uint64_t{zaznamu_v_bloku};
}

// Only a finished file has a trailer, so an unfinished one never records a place where the records
// could end.
bool muze_koncit(const CteniGramatiky& c, uint64_t pocet_zaznamu)
{
    return c.dokoncena && pocet_zaznamu >= nejmene_zaznamu(c.pocet_bloku) &&
           pocet_zaznamu <= nejvic_zaznamu(c.pocet_bloku);
}

void pridej_mozny_konec(CteniGramatiky& c, uint64_t pozice, const KontrolniSoucet& soucty)
{
    // Each record count gives one boundary, and at most zaznamu_v_bloku counts pass muze_koncit.
    // The array is therefore large enough, and the guard drops anything beyond it.
    if (c.pocet_moznych_koncu < c.mozne_konce.size())
        c.mozne_konce[c.pocet_moznych_koncu++] = {pozice, soucty};
}

// The header as it stood before its fields were scrambled, read with the
// key at its place for `pocet_vyplne` filler bytes.
void odmichej_hlavicku(const uint8_t* b, unsigned pocet_vyplne, uint8_t* hlavicka)
{
    // Copies through the block count (h + 2 bytes). The identification, count byte and filler stay
    // as stored, which is the form the header checksum covers.
    const size_t h = delka_hlavicky(pocet_vyplne);
    const size_t pozice_klice_ = pozice_klice(pocet_vyplne);
    std::memcpy(hlavicka, b, h + 2);
    // The key is stored masked with N. Every byte after it, the fixed bytes and the block count
    // alike, is unscrambled with the plain key.
    const uint8_t klic = b[pozice_klice_] ^ N;
    hlavicka[pozice_klice_] = klic;
    for (size_t i = pozice_klice_ + 1; i < h + 2; ++i)
        hlavicka[i] = odmichej_pole(b[i], klic);
}

// Whether the `k_dispozici` header bytes `b` read whole with `pocet_vyplne`
// filler bytes, whatever the stored count says: the fixed bytes where they
// belong, and the zero placeholders of an unfinished file or the checksum
// pair of a finished one, counted with that filler count stored.
bool hlavicka_sedi(const uint8_t* b, size_t k_dispozici, unsigned pocet_vyplne)
{
    const size_t h = delka_hlavicky(pocet_vyplne);
    if (k_dispozici < h + delka_dodatku_hlavicky)
        return false;
    const uint8_t* pevne = b + pozice_klice(pocet_vyplne) + 1;
    // Plain fixed bytes mean the unfinished form. That form fits only if the block count and both
    // checksum bytes are zero.
    if (std::memcmp(pevne, pevne_bajty, pocet_pevnych_bajtu) == 0)
        return std::all_of(b + h, b + h + delka_dodatku_hlavicky, [](uint8_t x) { return x == 0; });
    uint8_t hlavicka[max_delka_cele_hlavicky];
    odmichej_hlavicku(b, pocet_vyplne, hlavicka);
    // The stored count byte is the suspect one, so it is rewritten with the candidate count. The
    // checksum is then computed as the writer would have done for that count.
    hlavicka[pozice_poctu_vyplne] = static_cast<uint8_t>(pocet_vyplne ^ N);
    KontrolniSoucet soucty;
    pridej_bajty(soucty, hlavicka, h + 2);
    return std::memcmp(hlavicka + pozice_klice(pocet_vyplne) + 1, pevne_bajty,
                       pocet_pevnych_bajtu) == 0 &&
           soucty.soucet == b[h + 2] && soucty.xor_ == b[h + 3];
}

// A header that does not read with its stored filler count may read whole
// with another: then the damaged byte is the count itself, and the fault
// names it rather than a byte that only moved.
Porucha posud_pocet_vyplne(const uint8_t* b, size_t k_dispozici, unsigned pocet_vyplne,
                           Porucha jinak)
{
    // Tries every allowed count but the stored one and names the first that fits. Example: a file
    // written with 2 filler bytes whose count byte now says 3 reads whole only with 2, and that is
    // what the message gives. If no count fits, the original fault stands.
    for (unsigned jiny = 0; jiny <= max_pocet_vyplne; ++jiny)
        if (jiny != pocet_vyplne && hlavicka_sedi(b, k_dispozici, jiny))
            return porucha(DruhPoruchy::hlavicka, pozice_poctu_vyplne,
                           naformatuj("pocet vyplne na bajtu %zu je poskozen: je tam %u, hlavicka "
                                      "sedi s poctem %u",
                                      pozice_poctu_vyplne, pocet_vyplne, jiny));
    return jinak;
}

// The header with the filler count `pocet_vyplne` that the file stores.
Porucha precti_zbytek_hlavicky(CteniGramatiky& c, const uint8_t* b, size_t k_dispozici)
{
    const unsigned pocet_vyplne = c.pocet_vyplne;
    const size_t h = delka_hlavicky(pocet_vyplne);
    const size_t cela_hlavicka = h + delka_dodatku_hlavicky;
    // The whole header, including its four-byte appendix of block count and checksum pair, must
    // lie within the bytes read.
    if (k_dispozici < cela_hlavicka)
        return porucha(DruhPoruchy::zkraceny, k_dispozici,
                       naformatuj("soubor je zkracen: ma jen %zu bajtu, hlavicka jich ma %zu",
                                  k_dispozici, cela_hlavicka));
    // Records begin right after the header checksum pair.
    c.zacatek_zaznamu = cela_hlavicka;

    // A compilation that stopped left the key and the fixed bytes as they
    // are and the block count and header checksums zero.
    const size_t pozice_klice_ = pozice_klice(pocet_vyplne);
    const uint8_t* pevne = b + pozice_klice_ + 1;
    if (std::memcmp(pevne, pevne_bajty, pocet_pevnych_bajtu) == 0) {
        for (size_t i = h; i < cela_hlavicka; ++i)
            if (b[i] != 0)
                return porucha(DruhPoruchy::hlavicka, i,
                               naformatuj("hlavicka nedokoncene gramatiky ma na bajtu %zu "
                                          "hodnotu %u misto 0",
                                          i, b[i]));
        c.dokoncena = false;
        c.klic = b[pozice_klice_];
        // An unfinished file has no trailer, so its records run to the end of the file.
        c.konec_zaznamu = c.delka_souboru;
        return {};
    }

    c.dokoncena = true;
    uint8_t hlavicka[max_delka_cele_hlavicky];
    odmichej_hlavicku(b, pocet_vyplne, hlavicka);
    const uint8_t klic = hlavicka[pozice_klice_];
    // Any fixed byte that unscrambles wrong is named at its own offset. As the message says, a
    // damaged key shows up here too, because every fixed byte is unscrambled with it.
    for (size_t i = 0; i < pocet_pevnych_bajtu; ++i) {
        const size_t pozice = pozice_klice_ + 1 + i;
        if (hlavicka[pozice] != pevne_bajty[i])
            return porucha(DruhPoruchy::hlavicka, pozice,
                           naformatuj("pevny bajt hlavicky na bajtu %zu ma po odmichani klicem %u "
                                      "hodnotu %u misto %u (je poskozen on nebo klic na bajtu "
                                      "%zu)",
                                      pozice, klic, hlavicka[pozice], pevne_bajty[i],
                                      pozice_klice_));
    }
    // The sum is added onto c.soucty_hlavicky, so it relies on zacni_cteni having zeroed that
    // field first.
    pridej_bajty(c.soucty_hlavicky, hlavicka, h + 2);
    if (c.soucty_hlavicky.soucet != b[h + 2] || c.soucty_hlavicky.xor_ != b[h + 3])
        return porucha(DruhPoruchy::soucet_hlavicky, h + 2,
                       naformatuj("kontrolni soucet hlavicky nesouhlasi: na bajtech %zu a %zu je "
                                  "ulozen soucet %u a xor %u, hlavicka dava soucet %u a xor %u",
                                  h + 2, h + 3, b[h + 2], b[h + 3], c.soucty_hlavicky.soucet,
                                  c.soucty_hlavicky.xor_));
    c.klic = klic;
    // The block count is taken from the unscrambled header, high byte first.
    c.pocet_bloku = static_cast<uint16_t>(nacti_cislo(hlavicka + h, 2));
    // A finished file needs its two trailer bytes after the header. An empty grammar is exactly
    // the header followed by those two bytes.
    if (c.delka_souboru < cela_hlavicka + delka_zaverecneho_souctu)
        return porucha(DruhPoruchy::zkraceny, c.delka_souboru,
                       naformatuj("soubor je zkracen: ma jen %llu bajtu, za hlavickou chybi "
                                  "zaverecny kontrolni soucet",
                                  static_cast<Cislo>(c.delka_souboru)));
    c.konec_zaznamu = c.delka_souboru - delka_zaverecneho_souctu;
    return {};
}

Porucha precti_hlavicku(CteniGramatiky& c)
{
    uint8_t b[max_delka_cele_hlavicky];
    // Reads at most max_delka_cele_hlavicky bytes, and fewer when the file is shorter. Every later
    // check therefore compares against k_dispozici instead of assuming a full buffer.
    const size_t k_dispozici = static_cast<size_t>(std::min<uint64_t>(c.delka_souboru, sizeof b));
    if (!precti_na_pozici(c.soubor, 0, b, k_dispozici))
        return chyba_cteni(0);

    const auto* ocekavany = reinterpret_cast<const uint8_t*>(identifikace);
    // The bound includes delka_identifikace itself, so the terminating NUL is compared as well.
    for (size_t i = 0; i <= delka_identifikace; ++i) {
        // The length test comes before b[i] is read, so a file that ends inside the text is
        // reported as cut short, not compared with bytes that were never read.
        if (i == k_dispozici)
            return porucha(DruhPoruchy::zkraceny, k_dispozici,
                           naformatuj("soubor je zkracen: ma jen %zu bajtu a konci v "
                                      "identifikacnim textu, ktery ma %zu bajtu a nulovy bajt",
                                      k_dispozici, delka_identifikace));
        if (b[i] != ocekavany[i])
            return porucha(DruhPoruchy::neni_gramatika, i,
                           naformatuj("neni to prelozena gramatika: na bajtu %zu "
                                      "identifikacniho textu ma byt %u, je tam %u",
                                      i, ocekavany[i], b[i]));
    }
    if (k_dispozici <= pozice_poctu_vyplne)
        return porucha(DruhPoruchy::zkraceny, k_dispozici,
                       naformatuj("soubor je zkracen: konci pred poctem vyplne na bajtu %zu",
                                  pozice_poctu_vyplne));
    // The count is stored XORed with N.
    const unsigned pocet_vyplne = b[pozice_poctu_vyplne] ^ N;
    if (pocet_vyplne > max_pocet_vyplne)
        return porucha(DruhPoruchy::hlavicka, pozice_poctu_vyplne,
                       naformatuj("pocet vyplne na bajtu %zu je %u, nejvic muze byt %u",
                                  pozice_poctu_vyplne, pocet_vyplne, max_pocet_vyplne));
    c.pocet_vyplne = static_cast<uint8_t>(pocet_vyplne);
    const Porucha zbytek = precti_zbytek_hlavicky(c, b, k_dispozici);
    // A header that does not read whole, cut short or with a wrong fixed
    // byte or checksum pair, may come of a damaged filler count.
    if (zbytek.je_v_poradku() || hlavicka_sedi(b, k_dispozici, pocet_vyplne))
        return zbytek;
    return posud_pocet_vyplne(b, k_dispozici, pocet_vyplne, zbytek);
}

// Reads the next block of record bytes, never past the end of the records.
bool dopln_blok(CteniGramatiky& c)
{
    // konec_zaznamu bounds the read, so trailer bytes are never decoded as records. zbyva is 0
    // once every record byte has been read.
    const uint64_t zbyva = c.konec_zaznamu - c.pozice;
    const size_t pocet = static_cast<size_t>(std::min<uint64_t>(zbyva, c.blok.size()));
    // Both indices are cleared before any return. An empty or failed fill therefore leaves the
    // block looking used up, and the next call tries to fill it again.
    c.v_bloku = 0;
    c.konec_bloku = 0;
    if (pocet == 0)
        return false;
    if (std::fread(c.blok.data(), 1, pocet, c.soubor) != pocet) {
        // A short read sets this flag, and dokonci_cteni reports it as nelze_cist.
        c.chyba_cteni = true;
        return false;
    }
    c.konec_bloku = pocet;
    return true;
}

void zacni_zaznamy(CteniGramatiky& c)
{
    // Clears every per-pass field, so a second pass counts records, sums and boundaries from
    // scratch.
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
    // A finished file with block count 0 may end right at the first record offset, with zero sums.
    // This is the only boundary that precti_zaznam does not add.
    if (muze_koncit(c, 0))
        pridej_mozny_konec(c, c.zacatek_zaznamu, {});
}

Porucha dokonci_nedokoncenou(CteniGramatiky& c)
{
    // Without a trailer the records run to the end of the file, so a partial last record means the
    // file was cut.
    if (c.delka_rozpracovaneho != 0)
        return porucha(
            DruhPoruchy::zkraceny, c.delka_souboru,
            naformatuj("soubor je zkracen: nedokoncena gramatika konci uprostred zaznamu "
                       "(%s)",
                       popis_zaznamu(c.pocet_zaznamu + 1, c.zacatek_rozpracovaneho).c_str()));
    // The placeholders of the block count stand where a finished file has it.
    const uint64_t misto_poctu_bloku = c.zacatek_zaznamu - delka_dodatku_hlavicky;
    // Even an unfinished file is checked against what max_pocet_bloku blocks can hold.
    if (c.pocet_zaznamu > nejvic_zaznamu(max_pocet_bloku))
        return porucha(DruhPoruchy::pocet_bloku, misto_poctu_bloku,
                       naformatuj("nedokoncena gramatika ma %lu zaznamu, do %u bloku se jich "
                                  "vejde nejvic %llu",
                                  static_cast<unsigned long>(c.pocet_zaznamu), max_pocet_bloku,
                                  static_cast<Cislo>(nejvic_zaznamu(max_pocet_bloku))));
    return porucha(
        DruhPoruchy::nedokonceny, misto_poctu_bloku,
        naformatuj("nedokoncena gramatika: preklad skoncil chybou po %lu. zaznamu, hlavicka "
                   "nema pocet bloku ani kontrolni soucet a chybi zaverecny kontrolni soucet",
                   static_cast<unsigned long>(c.pocet_zaznamu)));
}

// A trailer that matches before the end of the records: the file goes on
// after it. Returns zadna when there is none.
Porucha najdi_drivejsi_zaver(CteniGramatiky& c)
{
    // Each recorded boundary is a place where the writer could have put the trailer. If the two
    // bytes stored there equal the sums up to that boundary, the grammar ended there and the rest
    // is extra. Example: a sound file with 5 bytes appended. konec_zaznamu moves 5 bytes later, so
    // the real trailer and 3 extra bytes are decoded as record bytes. The boundary after the last
    // real record then matches, and the fault reports 5 bytes after the trailer.
    for (size_t k = 0; k < c.pocet_moznych_koncu; ++k) {
        const MoznyKonec& konec = c.mozne_konce[k];
        // The boundary at konec_zaznamu is the normal trailer position, which dokonci_cteni has
        // already compared.
        if (konec.pozice >= c.konec_zaznamu)
            continue;
        uint8_t bajty[delka_zaverecneho_souctu];
        if (!precti_na_pozici(c.soubor, konec.pozice, bajty, sizeof bajty))
            return chyba_cteni(konec.pozice);
        if (bajty[0] != konec.soucty.soucet || bajty[1] != konec.soucty.xor_)
            continue;
        const uint64_t konec_gramatiky = konec.pozice + delka_zaverecneho_souctu;
        const uint64_t e = c.delka_souboru;
        return porucha(
            DruhPoruchy::bajty_navic, konec_gramatiky,
            naformatuj("za zaverecnym kontrolnim souctem na bajtech %llu a %llu nasleduje jeste "
                       "%llu bajtu: gramatika ma %llu bajtu, soubor %llu",
                       static_cast<Cislo>(konec.pozice), static_cast<Cislo>(konec.pozice + 1),
                       static_cast<Cislo>(e - konec_gramatiky), static_cast<Cislo>(konec_gramatiky),
                       static_cast<Cislo>(e)));
    }
    return {};
}

// The last two bytes read as record bytes: a record that ends with the
// file, or one byte before it, means that the trailer is missing. Returns
// zadna when they do not read so.
Porucha najdi_chybejici_zaver(const CteniGramatiky& c, const uint8_t (&zaver)[2])
{
    // Works on copies, so the reading state in c stays as it was for the checks that follow.
    KontrolniSoucet soucty = c.soucty_zaznamu;
    uint8_t pozice_v_zaznamu = c.pozice_v_zaznamu;
    uint64_t pocet = c.pocet_zaznamu;
    for (size_t i = 0; i < sizeof zaver; ++i) {
        // Each trailer byte is decoded as it would be at the current place in the unfinished
        // record.
        const uint8_t mezi = odmichej_mezihodnotu(zaver[i], pozice_v_zaznamu, c.klic);
        pridej_bajt(soucty, mezi);
        ++pozice_v_zaznamu;
        if (puvodni_znak(mezi) != '\0')
            continue;
        pozice_v_zaznamu = 0;
        ++pocet;
        const bool posledni = i + 1 == sizeof zaver;
        // If the last byte completes a record, both trailer bytes are missing. If the first byte
        // does, the next byte must also equal the running soucet, which means only the xor byte is
        // missing. Example: a file one byte short. Its last record's NUL now sits at konec_zaznamu
        // and its soucet just after it, so the message says the last byte is missing.
        if (muze_koncit(c, pocet) && (posledni || zaver[i + 1] == soucty.soucet))
            return porucha(DruhPoruchy::zkraceny, c.delka_souboru,
                           naformatuj("soubor je zkracen: za %lu. zaznamem, ktery konci na bajtu "
                                      "%llu, chybi %s zaverecneho kontrolniho souctu",
                                      static_cast<unsigned long>(pocet),
                                      static_cast<Cislo>(c.konec_zaznamu + i),
                                      posledni ? "oba bajty" : "posledni bajt"));
    }
    return {};
}

// A record handed out.
const PrectenyZaznam* vydej_zaznam(CteniGramatiky& c, char* zaznam, size_t delka)
{
    c.zaznam.bajty = zaznam;
    c.zaznam.delka = delka;
    // Records are numbered from 1, and the count includes this one.
    c.zaznam.cislo = ++c.pocet_zaznamu;
    c.zaznam.pozice = c.zacatek_rozpracovaneho;
    // The next record starts at c.pozice, which already lies past this record's NUL.
    c.zacatek_rozpracovaneho = c.pozice;
    c.delka_rozpracovaneho = 0;
    c.pozice_v_zaznamu = 0;
    return &c.zaznam;
}

}  // namespace

std::string popis_zaznamu(uint64_t cislo, uint64_t pozice)
{
    return naformatuj("%lu. zaznam od bajtu %llu", static_cast<unsigned long>(cislo),
                      static_cast<Cislo>(pozice));
}

Porucha zacni_cteni(CteniGramatiky& c, std::FILE* soubor)
{
    c.soubor = soubor;
    c.soucty_hlavicky = {};
    c.pocet_bloku = 0;
    // Seeking to the end both measures the length and rejects streams that cannot be repositioned.
    // Every pass and the final checks seek back later.
    if (fseeko(soubor, 0, SEEK_END) != 0)
        return porucha(DruhPoruchy::nelze_cist, 0,
                       "soubor nelze cist od zacatku znovu (neni to obycejny soubor)");
    const off_t delka = ftello(soubor);
    if (delka < 0)
        return chyba_cteni(0);
    c.delka_souboru = static_cast<uint64_t>(delka);
    Porucha hlavicka = precti_hlavicku(c);
    if (!hlavicka.je_v_poradku())
        return hlavicka;
    // Precomputes the decoded value for every place 0..255 and every stored byte, 65,536 entries,
    // so precti_zaznam needs one lookup per byte. The table depends on the key, so it can only be
    // built after the header is read.
    for (unsigned pozice = 0; pozice < 256; ++pozice)
        for (unsigned bajt = 0; bajt < 256; ++bajt)
            c.mezihodnoty[pozice << 8 | bajt] = odmichej_mezihodnotu(
                static_cast<uint8_t>(bajt), static_cast<uint8_t>(pozice), c.klic);
    // The first pass starts from here, so the caller can read records without rewinding first.
    if (!vrat_na_zaznamy(c))
        return chyba_cteni(c.zacatek_zaznamu);
    return {};
}

bool vrat_na_zaznamy(CteniGramatiky& c)
{
    zacni_zaznamy(c);
    // The seek is needed because dopln_blok reads sequentially from the current stream position.
    return fseeko(c.soubor, static_cast<off_t>(c.zacatek_zaznamu), SEEK_SET) == 0;
}

const PrectenyZaznam* precti_zaznam(CteniGramatiky& c)
{
    const uint8_t* mezihodnoty = c.mezihodnoty.data();
    for (;;) {
        // A block is refilled only once it is used up. The call returns nullptr at the end of the
        // records or on a read error, and leaves any partial record in c for dokonci_cteni.
        if (c.v_bloku == c.konec_bloku && !dopln_blok(c))
            return nullptr;
        // The loop keeps its state in locals and hands it back at the end
        // of the record or of the block.
        const uint8_t* bajty = c.blok.data();
        size_t i = c.v_bloku;
        const size_t konec = c.konec_bloku;
        // The place in the record sits in the high byte. Adding 256 moves to the next place, and
        // the uint16_t wraps from place 255 back to 0.
        auto radek = static_cast<uint16_t>(c.pozice_v_zaznamu << 8);
        KontrolniSoucet soucty = c.soucty_zaznamu;
        size_t delka = c.delka_rozpracovaneho;
        char* zaznam = c.bajty_zaznamu.data();
        bool cely = false;
        for (; i < konec; ++i) {
            const uint8_t mezi = mezihodnoty[radek | bajty[i]];
            pridej_bajt(soucty, mezi);
            // An intermediate value of 0 is the NUL that ends a record. It is summed but not
            // stored, and ++i steps past it.
            if (mezi == 0) {
                cely = true;
                ++i;
                break;
            }
            // Bytes past max_delka_zaznamu are not kept, but delka still counts them, so the full
            // length is reported.
            if (delka < max_delka_zaznamu)
                zaznam[delka] = static_cast<char>(puvodni_znak(mezi));
            ++delka;
            radek = static_cast<uint16_t>(radek + 256);
        }
        // The local state is written back on both exits, record end and block end.
        c.pozice += i - c.v_bloku;
        c.v_bloku = i;
        c.soucty_zaznamu = soucty;
        c.pozice_v_zaznamu = static_cast<uint8_t>(radek >> 8);
        c.delka_rozpracovaneho = delka;
        // The block ran out mid-record. The loop refills it and resumes with the saved place, sums
        // and length.
        if (!cely)
            continue;

        const PrectenyZaznam* vydany = vydej_zaznam(c, zaznam, delka);
        // The boundary is recorded with sums that include this record's NUL, which is what a
        // trailer placed here would hold.
        if (muze_koncit(c, c.pocet_zaznamu))
            pridej_mozny_konec(c, c.pozice, soucty);
        return vydany;
    }
}

Porucha dokonci_cteni(CteniGramatiky& c)
{
    // The caller must have read until precti_zaznam returned nullptr. Otherwise pozice falls short
    // of konec_zaznamu and the call reports an error.
    if (c.chyba_cteni || c.pozice != c.konec_zaznamu)
        return porucha(DruhPoruchy::nelze_cist, c.pozice,
                       "chyba pri cteni souboru, nebo se soubor behem cteni zmenil");
    if (!c.dokoncena)
        return dokonci_nedokoncenou(c);

    // The two last bytes: the trailer of a sound file.
    uint8_t zaver[delka_zaverecneho_souctu];
    // In a sound file these two bytes are the trailer. Otherwise they are whatever bytes stand
    // there, and the checks below reinterpret them.
    if (!precti_na_pozici(c.soubor, c.konec_zaznamu, zaver, sizeof zaver))
        return chyba_cteni(c.konec_zaznamu);
    const bool na_hranici = c.delka_rozpracovaneho == 0;
    const uint8_t soucet = c.soucty_zaznamu.soucet;
    const uint8_t xor_ = c.soucty_zaznamu.xor_;

    // The last record ended exactly at konec_zaznamu and the stored pair matches, so the records
    // and trailer are sound. Only the record count against the block count remains to check.
    if (na_hranici && soucet == zaver[0] && xor_ == zaver[1]) {
        if (muze_koncit(c, c.pocet_zaznamu))
            return {};
        const uint64_t pocet_bloku_na = c.zacatek_zaznamu - delka_dodatku_hlavicky;
        return porucha(
            DruhPoruchy::pocet_bloku, pocet_bloku_na,
            naformatuj("pocet bloku nesouhlasi se zaznamy: hlavicka udava na bajtech %llu a "
                       "%llu %u bloku, tedy %llu az %llu zaznamu, soubor jich ma %lu",
                       static_cast<Cislo>(pocet_bloku_na), static_cast<Cislo>(pocet_bloku_na + 1),
                       c.pocet_bloku, static_cast<Cislo>(nejmene_zaznamu(c.pocet_bloku)),
                       static_cast<Cislo>(nejvic_zaznamu(c.pocet_bloku)),
                       static_cast<unsigned long>(c.pocet_zaznamu)));
    }
    // Extra bytes after a real trailer are looked for before a missing trailer, because appended
    // bytes would otherwise be read as a record cut short.
    if (Porucha navic = najdi_drivejsi_zaver(c); !navic.je_v_poradku())
        return navic;
    if (Porucha chybi = najdi_chybejici_zaver(c, zaver); !chybi.je_v_poradku())
        return chybi;

    // The file ends on a record boundary but the pair differs, so a record byte or a trailer byte
    // is damaged.
    if (na_hranici)
        return porucha(DruhPoruchy::soucet_zaznamu, c.konec_zaznamu,
                       naformatuj("kontrolni soucet zaznamu nesouhlasi: na bajtech %llu a %llu "
                                  "je ulozen soucet %u a xor %u, zaznamy davaji soucet %u a xor %u",
                                  static_cast<Cislo>(c.konec_zaznamu),
                                  static_cast<Cislo>(c.konec_zaznamu + 1), zaver[0], zaver[1],
                                  soucet, xor_));
    // Fewer whole records than the block count requires means the file was cut inside a record.
    if (c.pocet_zaznamu < nejmene_zaznamu(c.pocet_bloku))
        return porucha(
            DruhPoruchy::zkraceny, c.delka_souboru,
            naformatuj("soubor je zkracen: konci uprostred zaznamu (%s); hlavicka udava %u "
                       "bloku, tedy nejmene %llu zaznamu, celych je jen %lu",
                       popis_zaznamu(c.pocet_zaznamu + 1, c.zacatek_rozpracovaneho).c_str(),
                       c.pocet_bloku, static_cast<Cislo>(nejmene_zaznamu(c.pocet_bloku)),
                       static_cast<unsigned long>(c.pocet_zaznamu)));
    // Enough records have ended, but the bytes before the trailer do not end on a NUL. Example:
    // the last record's NUL is altered into a letter.
    return porucha(DruhPoruchy::soucet_zaznamu, c.konec_zaznamu,
                   naformatuj("zaznamy jsou poskozeny: posledni zaznam (%s) nekonci pred "
                              "zaverecnym kontrolnim souctem na bajtu %llu",
                              popis_zaznamu(c.pocet_zaznamu + 1, c.zacatek_rozpracovaneho).c_str(),
                              static_cast<Cislo>(c.konec_zaznamu)));
}
