#include "code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

const iconv_t zadny_prevod = reinterpret_cast<iconv_t>(-1);
const size_t chyba_prevodu = static_cast<size_t>(-1);
constexpr std::string_view nahradni_znak = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// One conversion descriptor for each direction, opened on first use and
// kept for the run.
iconv_t otevri(const char* do_kodovani, const char* z_kodovani)
{
    const iconv_t popisovac = iconv_open(do_kodovani, z_kodovani);
    if (popisovac == zadny_prevod)
        throw std::runtime_error(std::string("prevod z ") + z_kodovani + " do " + do_kodovani +
                                 " neni k dispozici");
    return popisovac;
}

iconv_t do_1250()
{
    static const iconv_t popisovac = otevri("CP1250", "UTF-8");
    return popisovac;
}

iconv_t do_utf8()
{
    static const iconv_t popisovac = otevri("UTF-8", "CP1250");
    return popisovac;
}

// The bytes of the UTF-8 sequence that begins with `prvni` (valid input
// assumed, as the JSON reader has checked it; 1 for anything else).
size_t delka_sekvence(unsigned char prvni)
{
    if (prvni >= 0xF0)
        return 4;
    if (prvni >= 0xE0)
        return 3;
    if (prvni >= 0xC0)
        return 2;
    return 1;
}

// Converts a piece without line ends. Code page 1250 takes at most one
// byte for each byte of UTF-8, so the room is known before.
void preved_kus(std::string_view kus, std::string& vystup, std::vector<CiziZnak>& cizi)
{
    const size_t zacatek = vystup.size();
    vystup.resize(zacatek + kus.size());
    char* zdroj = const_cast<char*>(kus.data());  // iconv only reads it
    size_t zbyva = kus.size();
    char* cil = vystup.data() + zacatek;
    size_t volno = kus.size();
    iconv(do_1250(), nullptr, nullptr, nullptr, nullptr);
    while (zbyva > 0) {
        if (iconv(do_1250(), &zdroj, &zbyva, &cil, &volno) != chyba_prevodu)
            break;
        // A character the code page does not have (or, from a caller that
        // did not check its input, a byte that is no UTF-8): kept as
        // placeholders and stepped over.
        const size_t bajtu = std::min(delka_sekvence(static_cast<unsigned char>(*zdroj)), zbyva);
        CiziZnak znak;
        znak.pozice = static_cast<size_t>(cil - vystup.data());
        znak.delka = bajtu == 4 ? 2 : 1;
        znak.utf8.assign(zdroj, bajtu);
        for (size_t i = 0; i < znak.delka; ++i)
            *cil++ = '?';
        volno -= znak.delka;
        zdroj += bajtu;
        zbyva -= bajtu;
        cizi.push_back(std::move(znak));
    }
    vystup.resize(static_cast<size_t>(cil - vystup.data()));
}

}  // namespace

void preved_do_1250(std::string_view utf8, std::string& vystup, std::vector<CiziZnak>& cizi)
{
    while (!utf8.empty()) {
        const size_t konec = utf8.find_first_of("\r\n");
        preved_kus(utf8.substr(0, konec), vystup, cizi);
        if (konec == std::string_view::npos)
            return;
        vystup += "\r\n";
        const size_t delka_konce = utf8.substr(konec, 2) == "\r\n" ? 2 : 1;
        utf8.remove_prefix(konec + delka_konce);
    }
}

std::string preved_do_utf8(std::string_view text)
{
    // A byte of code page 1250 is at most three of UTF-8.
    std::string vystup(text.size() * 3, '\0');
    char* zdroj = const_cast<char*>(text.data());
    size_t zbyva = text.size();
    char* cil = vystup.data();
    size_t volno = vystup.size();
    iconv(do_utf8(), nullptr, nullptr, nullptr, nullptr);
    while (zbyva > 0) {
        if (iconv(do_utf8(), &zdroj, &zbyva, &cil, &volno) != chyba_prevodu)
            break;
        // One of the five bytes the code page leaves undefined.
        for (const char bajt : nahradni_znak)
            *cil++ = bajt;
        volno -= nahradni_znak.size();
        ++zdroj;
        --zbyva;
    }
    vystup.resize(static_cast<size_t>(cil - vystup.data()));
    return vystup;
}
