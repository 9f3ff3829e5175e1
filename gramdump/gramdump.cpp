#include "gramdump.h"

#include "files.h"
#include "grammar_file_reader.h"
#include "grammar_source_format.h"
#include "source_line.h"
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

    void vyprazdni()
    {
        if (delka != 0 && !selhal && std::fwrite(blok.data(), 1, delka, proud) != delka)
            selhal = true;
        delka = 0;
    }
    void pis(const char* bajty, size_t pocet)
    {
        if (pocet > blok.size() - delka) {
            vyprazdni();
            if (pocet > blok.size()) {
                if (!selhal && std::fwrite(bajty, 1, pocet, proud) != pocet)
                    selhal = true;
                return;
            }
        }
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
    // The print would write over the file it reads (a closed standard output
    // lets the file take its place).
    if (jsou_tentyz_soubor(gramatika, vystup)) {
        vysledek.status = status_nelze_cist;
        vysledek.zpravy.push_back("soubor je zaroven standardnim vystupem, vypis by jej prepsal");
        return vysledek;
    }
    auto cteni = std::make_unique<CteniGramatiky>();
    auto obnova = std::make_unique<Obnova>();
    Porucha porucha;

    // First pass: the header, the checksums and the end of the file.
    if (!zacni_cteni(*cteni, gramatika, porucha)) {
        vysledek.status =
            porucha.druh == DruhPoruchy::nelze_cist ? status_nelze_cist : status_poskozeny;
        vysledek.zpravy.push_back(porucha.popis);
        return vysledek;
    }
    projdi_zaznamy(*cteni);
    dokonci_cteni(*cteni, porucha);
    if (porucha.druh != DruhPoruchy::zadna) {
        vysledek.status =
            porucha.druh == DruhPoruchy::nelze_cist ? status_nelze_cist : status_poskozeny;
        vysledek.zpravy.push_back(porucha.popis);
    }
    // A damaged file is not printed; an unfinished one is, so the author
    // sees how far the compilation got.
    if (porucha.druh != DruhPoruchy::zadna && porucha.druh != DruhPoruchy::nedokonceny)
        return vysledek;

    // Second pass: the records again, each turned into its line and printed.
    // The checksums are not run again; a file that changed in between shows
    // in its records, each checked as it is turned into a line, or in their
    // number.
    const uint64_t pocet = cteni->pocet_zaznamu;
    auto zapis = std::make_unique<Vystup>();
    zapis->proud = vystup;
    cteni->bez_souctu = true;
    std::string nezapsatelny;
    const bool na_zacatku = vrat_na_zaznamy(*cteni);
    const bool vypsano = na_zacatku && vypis_zaznamy(*cteni, *obnova, *zapis, nezapsatelny);
    zapis->vyprazdni();
    if (!nezapsatelny.empty()) {
        vysledek.status = status_poskozeny;
        vysledek.zpravy.push_back(nezapsatelny);
    } else if (!vypsano || cteni->chyba_cteni || cteni->pozice != cteni->konec_zaznamu ||
               cteni->pocet_zaznamu != pocet) {
        vysledek.status = status_nelze_cist;
        vysledek.zpravy = {"soubor se behem cteni zmenil, vypis neplati"};
    } else if (zapis->selhal) {
        // The caller finds the stream in error and says so.
        vysledek.status = status_nelze_cist;
    }
    return vysledek;
}
