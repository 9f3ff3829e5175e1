#pragma once
// Builds grammar sources for tests: 14-line blocks with CR LF line ends.

#include <string>
#include <vector>

struct Blok {
    std::string podminka;
    std::string nalada = "+0";
    std::vector<std::string> odpovedi = {};  // up to seven; missing ones are empty
    std::string volne = "";                  // the first free line
};

inline std::string sestav_blok(const Blok& blok)
{
    std::string text = blok.podminka;
    text += "\r\n";
    text += blok.nalada;
    text += "\r\n";
    for (size_t i = 0; i < 7; ++i)
        text += (i < blok.odpovedi.size() ? blok.odpovedi[i] : std::string()) + "\r\n";
    text += "\r\n";
    text += blok.volne;
    text += "\r\n\r\n\r\n\r\n";
    return text;
}

inline std::string sestav_gramatiku(const std::vector<Blok>& bloky)
{
    std::string text;
    for (const Blok& blok : bloky)
        text += sestav_blok(blok);
    return text;
}

// The eight records a block compiles to, given the condition's record
// without its mood byte.
inline std::vector<std::string> zaznamy_bloku(const std::string& podminka, char nalada,
                                              const std::vector<std::string>& odpovedi = {})
{
    std::vector<std::string> zaznamy = {podminka + nalada};
    for (size_t i = 0; i < 7; ++i)
        zaznamy.push_back(i < odpovedi.size() ? odpovedi[i] : std::string());
    return zaznamy;
}
