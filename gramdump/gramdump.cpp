#include "gramdump.h"

#include "files.h"
#include "grammar_file_reader.h"
#include "grammar_source_format.h"
#include "source_line.h"
#include "terminal_text.h"
#include "text_output.h"

#include <array>
#include <cstring>
#include <memory>

namespace {

// The free lines of a block (grammar_source_format.h gives the layout).
constexpr size_t volnych_radku = 3;

// The free lines of the first block say what the file cannot give back.
constexpr const char* poznamka[volnych_radku] = {
    "Tento zdroj vypsal gramdump z prelozene gramatiky.",
    "Komentare a texty volnych radku se do prelozene gramatiky neukladaji,",
    "proto je z ni nelze obnovit.",
};

// The grammar source goes out through one fixed buffer.
struct Vystup {
    std::FILE* proud = nullptr;
    std::array<char, 1 << 16> blok = {};
    size_t delka = 0;
    bool selhal = false;

    // Writes what the buffer holds, except a CR at its end before the last
    // flush: on a terminal a CR shows as itself only with its LF after it.
    void vyprazdni(bool posledni = false)
    {
        const size_t pocet = !posledni && delka != 0 && blok[delka - 1] == '\r' ? delka - 1 : delka;
        if (pocet != 0 && !selhal &&
            !pis_z_dat(proud, std::string_view(blok.data(), pocet), Puvod::kodova_stranka_1250))
            selhal = true;
        std::memmove(blok.data(), blok.data() + pocet, delka - pocet);
        delka -= pocet;
    }
    void pis(const char* bajty, size_t pocet)
    {
        if (pocet >= blok.size()) {
            vyprazdni(true);
            if (!selhal &&
                !pis_z_dat(proud, std::string_view(bajty, pocet), Puvod::kodova_stranka_1250))
                selhal = true;
            return;
        }
        // At most a CR stays behind, so the bytes fit after it.
        if (pocet > blok.size() - delka)
            vyprazdni();
        std::memcpy(blok.data() + delka, bajty, pocet);
        delka += pocet;
    }
    // Room for a line of the longest length at the end of the buffer, where
    // the line is made in place; potvrd_radek keeps it and ends it.
    char* misto_pro_radek()
    {
        static_assert(sizeof blok >= max_delka_radku + konec_radku.size());
        if (blok.size() - delka < max_delka_radku + konec_radku.size())
            vyprazdni();
        return blok.data() + delka;
    }
    void potvrd_radek(size_t pocet)
    {
        delka += pocet;
        pis(konec_radku.data(), konec_radku.size());
    }
    void pis_radek(const char* bajty, size_t pocet)
    {
        pis(bajty, pocet);
        pis(konec_radku.data(), konec_radku.size());
    }
    void pis_radek(const char* retezec) { pis_radek(retezec, std::strlen(retezec)); }
};

struct Obnova {
    PouzitaId pouzita_id = 0;
    ObnovenyRadek radek;
    Nezapsatelny chyba;
};

// Turns one record into its source line; the condition's mood line is
// left in radek.nalada.
bool obnov_zaznam(const PrectenyZaznam& zaznam, Obnova& obnova)
{
    if (zaznam.delka > max_delka_zaznamu) {
        obnova.chyba.pozice = 0;
        obnova.chyba.duvod =
            naformatuj("zaznam ma %zu bajtu, nejvic muze mit %zu", zaznam.delka, max_delka_zaznamu);
        return false;
    }
    if (misto_zaznamu(zaznam.cislo).v_bloku == 0)
        return obnov_podminku(zaznam.bajty, zaznam.delka, obnova.pouzita_id, obnova.radek,
                              obnova.chyba);
    return obnov_odpoved(zaznam.bajty, zaznam.delka, obnova.pouzita_id, obnova.radek, obnova.chyba);
}

std::string popis_nezapsatelneho(const PrectenyZaznam& zaznam, const Nezapsatelny& chyba)
{
    const MistoZaznamu m = misto_zaznamu(zaznam.cislo);
    std::string popis = naformatuj(
        "%lu. zaznam od bajtu %llu (blok %llu, radek %llu zdroje) nelze zapsat jako zdroj: "
        "%s",
        static_cast<unsigned long>(zaznam.cislo), static_cast<unsigned long long>(zaznam.pozice),
        static_cast<unsigned long long>(m.blok), static_cast<unsigned long long>(m.radek),
        chyba.duvod.c_str());
    if (chyba.pozice != 0)
        popis += naformatuj(" (%zu. bajt zaznamu, bajt %llu souboru)", chyba.pozice,
                            static_cast<unsigned long long>(zaznam.pozice + chyba.pozice - 1));
    return popis;
}

// The lines after a block's last answer.
void zakonci_blok(Vystup& vystup, bool prvni)
{
    vystup.pis_radek("");
    for (const char* radek : poznamka)
        vystup.pis_radek(prvni ? radek : "");
    vystup.pis_radek("");
}

// The second pass: every record as its source line, in the 14-line layout;
// a last block with fewer than eight records ends with a "~" line. The
// first record that no line compiles into ends the print, and
// `nezapsatelny` says which it is and why.
bool vypis_zaznamy(CteniGramatiky& cteni, Obnova& obnova, Vystup& vystup, std::string& nezapsatelny)
{
    uint64_t pocet = 0;
    while (const PrectenyZaznam* zaznam = precti_zaznam(cteni)) {
        pocet = zaznam->cislo;
        const MistoZaznamu m = misto_zaznamu(zaznam->cislo);
        obnova.radek.text = vystup.misto_pro_radek();
        if (!obnov_zaznam(*zaznam, obnova)) {
            nezapsatelny = popis_nezapsatelneho(*zaznam, obnova.chyba) + "; vypis konci pred nim";
            return false;
        }
        vystup.potvrd_radek(obnova.radek.delka);
        if (m.v_bloku == 0)
            vystup.pis_radek(obnova.radek.nalada, sizeof obnova.radek.nalada);
        if (m.v_bloku == zaznamu_v_bloku - 1)
            zakonci_blok(vystup, m.blok == 1);
    }
    if (pocet == 0 || pocet % zaznamu_v_bloku != 0) {
        // The note goes after the "~" when the first block never reaches
        // its free lines.
        vystup.pis_radek("~");
        if (pocet < zaznamu_v_bloku)
            for (const char* radek : poznamka)
                vystup.pis_radek(radek);
    }
    return true;
}

}  // namespace

VysledekVypisu vypis_gramatiku(std::FILE* gramatika, std::FILE* vystup)
{
    VysledekVypisu vysledek;
    auto cteni = std::make_unique<CteniGramatiky>();
    auto obnova = std::make_unique<Obnova>();

    // First pass: the header, the checksums and the end of the file.
    vysledek.porucha = zacni_cteni(*cteni, gramatika);
    if (vysledek.porucha.je_v_poradku()) {
        while (precti_zaznam(*cteni) != nullptr) {
        }
        vysledek.porucha = dokonci_cteni(*cteni);
    }
    const Porucha& porucha = vysledek.porucha;
    if (!porucha.je_v_poradku()) {
        vysledek.status = porucha.druh == DruhPoruchy::nelze_cist ? status_potiz : status_nalezy;
        vysledek.zpravy.push_back(porucha.popis);
    }
    // A damaged file is not printed; an unfinished one is, so the author
    // sees how far the compilation got.
    if (!porucha.je_v_poradku() && porucha.druh != DruhPoruchy::nedokonceny)
        return vysledek;

    // Second pass: the records again, each turned into its line and printed.
    // A file that changed in between shows in its records, each checked as
    // it is turned into a line, in their number or in their checksum pair.
    const uint64_t pocet = cteni->pocet_zaznamu;
    const KontrolniSoucet soucty = cteni->soucty_zaznamu;
    auto zapis = std::make_unique<Vystup>();
    zapis->proud = vystup;
    std::string nezapsatelny;
    const bool na_zacatku = vrat_na_zaznamy(*cteni);
    const bool vypsano = na_zacatku && vypis_zaznamy(*cteni, *obnova, *zapis, nezapsatelny);
    zapis->vyprazdni(true);
    if (!nezapsatelny.empty()) {
        vysledek.status = status_nalezy;
        vysledek.zpravy.push_back(nezapsatelny);
    } else if (!vypsano || cteni->chyba_cteni || cteni->pozice != cteni->konec_zaznamu ||
               cteni->pocet_zaznamu != pocet || cteni->soucty_zaznamu.soucet != soucty.soucet ||
               cteni->soucty_zaznamu.xor_ != soucty.xor_) {
        vysledek.status = status_potiz;
        vysledek.porucha = {DruhPoruchy::nelze_cist, cteni->pozice,
                            "soubor se behem cteni zmenil, vypis neplati"};
        vysledek.zpravy = {vysledek.porucha.popis};
    } else if (zapis->selhal) {
        // The caller finds the stream in error and says so.
        vysledek.status = status_potiz;
    }
    return vysledek;
}
