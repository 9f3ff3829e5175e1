/*
 * Reads and writes the protocol's framing on stdio streams: a header of "Name: value" lines ended
 * by an empty line, where only Content-Length matters, followed by exactly that many body bytes.
 * precti_zpravu reads the header, then reads the body byte by byte through TeloZpravy, whose dalsi
 * stops at the declared length. dokonci_telo then tells a complete body from input that ended
 * early. Limits on the number of header lines, the length of a line and the message length keep a
 * header or body from growing without bound. zapis_zpravu writes the same framing and flushes each
 * message.
 */
#include "message_reader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// precten means a line ended by LF. konec_vstupu means EOF came before LF, even in the middle of a
// line. dlouhy means the line passed max_delka_hlavicky bytes without an LF.
enum class Radek { precten, konec_vstupu, dlouhy };

// One header line without its CR LF. A line may also end in LF alone, as
// some clients write it.
Radek precti_radek(std::FILE* vstup, std::string& radek, bool& nic_neprecteno)
{
    radek.clear();
    for (;;) {
        const int znak = std::getc(vstup);
        if (znak == EOF)
            return Radek::konec_vstupu;
        // The flag is shared across all the lines of one header, so the caller can tell input that
        // ended between messages from input cut off inside a header.
        nic_neprecteno = false;
        if (znak == '\n') {
            if (!radek.empty() && radek.back() == '\r')
                radek.pop_back();
            return Radek::precten;
        }
        // The check comes before appending, so a line of exactly max_delka_hlavicky bytes still
        // passes; only a further byte that is not LF fails it.
        if (radek.size() == max_delka_hlavicky)
            return Radek::dlouhy;
        radek += static_cast<char>(znak);
    }
}

bool stejne_bez_velikosti(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower needs the byte as unsigned char, since a negative char value would be
               // undefined for it.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view bez_mezer(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The value of Content-Length: decimal digits only, at most
// max_delka_zpravy.
bool precti_delku(std::string_view hodnota, size_t& delka)
{
    hodnota = bez_mezer(hodnota);
    if (hodnota.empty())
        return false;
    delka = 0;
    for (const char znak : hodnota) {
        // Signs, spaces inside the value and other non-digits are all rejected; 0 is accepted.
        if (znak < '0' || znak > '9')
            return false;
        delka = delka * 10 + static_cast<size_t>(znak - '0');
        // The value is checked after every digit. For example, 4000000000 is rejected at its tenth
        // digit, once the running value exceeds max_delka_zpravy.
        if (delka > max_delka_zpravy)
            return false;
    }
    return true;
}

VysledekZpravy chyba(std::string& popis, std::string text)
{
    popis = std::move(text);
    return VysledekZpravy::chyba;
}

}  // namespace

VysledekZpravy precti_hlavicku(std::FILE* vstup, size_t& delka, std::string& popis)
{
    bool nic_neprecteno = true;
    bool ma_delku = false;
    std::string radek;
    // pocet counts the lines already read, so a header may take max_radku_hlavicky lines,
    // including the empty one that ends it.
    for (size_t pocet = 0;; ++pocet) {
        if (pocet == max_radku_hlavicky)
            return chyba(popis, "hlavicka zpravy ma vic nez " + std::to_string(max_radku_hlavicky) +
                                    " radku");
        const Radek precteno = precti_radek(vstup, radek, nic_neprecteno);
        if (precteno == Radek::konec_vstupu) {
            // EOF before any byte of a header is the normal end of input; EOF after some bytes
            // means the header was cut off.
            if (nic_neprecteno)
                return VysledekZpravy::konec;
            return chyba(popis, "vstup skoncil uprostred hlavicky zpravy");
        }
        if (precteno == Radek::dlouhy)
            return chyba(popis, "radek hlavicky zpravy je delsi nez " +
                                    std::to_string(max_delka_hlavicky) + " bajtu");
        if (radek.empty())
            break;
        const size_t dvojtecka = radek.find(':');
        if (dvojtecka == std::string::npos)
            return chyba(popis, "radek hlavicky zpravy nema tvar 'Jmeno: hodnota'");
        const std::string_view jmeno = bez_mezer(std::string_view(radek).substr(0, dvojtecka));
        // Other headers, such as Content-Type, are accepted and ignored. If Content-Length
        // repeats, each valid value overwrites delka, so the last one wins.
        if (stejne_bez_velikosti(jmeno, "Content-Length")) {
            if (!precti_delku(std::string_view(radek).substr(dvojtecka + 1), delka))
                return chyba(popis, "neplatna hodnota Content-Length v hlavicce zpravy (nejvic " +
                                        std::to_string(max_delka_zpravy) + ")");
            ma_delku = true;
        }
    }
    if (!ma_delku)
        return chyba(popis, "hlavicka zpravy nema Content-Length");
    return VysledekZpravy::zprava;
}

void TeloZpravy::dalsi()
{
    // Once precteno reaches delka, znak becomes EOF without touching the stream, so the next
    // message's header stays unread. getc_unlocked reads without taking the stream's lock for each
    // byte.
    znak = precteno < delka ? getc_unlocked(vstup) : EOF;
    if (znak != EOF)
        ++precteno;
}

bool dokonci_telo(TeloZpravy& telo, std::string& popis)
{
    // Drains any bytes the caller left unread, so the stream stands at the next message. A count
    // short of delka then means EOF came first, for example 17 of 1000000.
    while (telo.znak != EOF)
        telo.dalsi();
    if (telo.precteno == telo.delka)
        return true;
    popis = "vstup skoncil po " + std::to_string(telo.precteno) + " z " +
            std::to_string(telo.delka) + " bajtu zpravy";
    return false;
}

VysledekZpravy precti_zpravu(std::FILE* vstup, std::string& telo, std::string& popis)
{
    size_t delka = 0;
    const VysledekZpravy hlavicka = precti_hlavicku(vstup, delka, popis);
    if (hlavicka != VysledekZpravy::zprava)
        return hlavicka;
    // telo is cleared only after a complete header, so when the header gives konec or chyba it
    // keeps its earlier content.
    telo.clear();
    TeloZpravy cteni{vstup, delka};
    // A body of length 0 gives EOF at once and leaves telo empty.
    for (cteni.dalsi(); cteni.znak != EOF; cteni.dalsi())
        telo += static_cast<char>(cteni.znak);
    return dokonci_telo(cteni, popis) ? VysledekZpravy::zprava : VysledekZpravy::chyba;
}

bool zapis_zpravu(std::FILE* vystup, const std::string& telo)
{
    const std::string hlavicka = "Content-Length: " + std::to_string(telo.size()) + "\r\n\r\n";
    std::fwrite(hlavicka.data(), 1, hlavicka.size(), vystup);
    std::fwrite(telo.data(), 1, telo.size(), vystup);
    // The fwrite results are not checked one by one; the stream's error flag, read after the
    // flush, covers both writes and the flush itself.
    return std::fflush(vystup) == 0 && !std::ferror(vystup);
}
