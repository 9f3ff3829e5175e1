/*
 * Builds the example report and the exact console text it should print. It also builds report
 * files byte by byte from the scramble formulas, so tests can make files the writer would refuse,
 * such as an unterminated or overlong sentence or a wrong checksum byte. sestav_rucne appends the
 * identifier, spare byte, key, scrambled info block, scrambled texts and checksum in that order,
 * folding each plain byte into the checksum as it goes.
 */
#include "report_test_data.h"

Zprava priklad_zpravy()
{
    Zprava zprava;
    // This spare byte is nonzero, while sestav_rucne always writes 0; the printed text must not
    // depend on it.
    zprava.rezerva = 0x55;
    zprava.klic = 167;
    zprava.info.verze_hlavni = 1;
    zprava.info.verze_vedlejsi = 5;
    zprava.info.cheat = 0;
    zprava.info.den = 5;
    zprava.info.mesic = 3;
    // 1999 is 0x07CF, the year bytes 0x07 0xCF of the info block.
    zprava.info.rok = 1999;
    zprava.info.hodina = 14;
    zprava.info.minuta = 7;
    zprava.info.nahodna_cisla = {12, 200, 0, 255};
    // 258 is 0x00000102.
    zprava.info.seriove_cislo = 258;
    zprava.info.pocet_vet = 300;
    zprava.info.pocet_vet_cloveka = 151;
    zprava.posledni_veta = "Ahoj, Drmole!";
    zprava.nastaveni = "barva=7\nzvuk=ano\n";
    return zprava;
}

std::string vystup_prikladu()
{
    return "Identifikator OK\r\n"
           "Kontrolni soucet OK\r\n"
           "Verze: 1.5 - cheat nepouzit\r\n"
           "Datum: 5.3.1999  14:07\r\n"
           "Nahodna cisla: 12,200,0,255\r\n"
           "Seriove cislo disku C: 258\r\n"
           "Pocet vet celkem: 300\r\n"
           "Pocet vet, ktere rekl clovek: 151\r\n"
           "Dekodovaci klic: 167\r\n\r\n"
           "Posledni veta: Ahoj, Drmole!\r\n\r\n"
           "Soubor s nastavenim:\r\n"
           "barva=7\r\n"
           "zvuk=ano\r\n";
}

Zprava zprava_s_ridicimi_znaky()
{
    Zprava zprava = priklad_zpravy();
    zprava.posledni_veta = "\x1B]0;Drmol\x07\x1B[31mAhoj, \xE8lov\xECku";
    zprava.nastaveni = "barva=\x1B[2J\nzvuk=ano\n";
    return zprava;
}

std::string vystup_s_texty(const std::string& veta, const std::string& nastaveni)
{
    std::string vystup = vystup_prikladu();
    // 13 is the length of "Ahoj, Drmole!". The settings run to the end of the text, so npos
    // replaces everything from there on.
    vystup.replace(vystup.find("Ahoj, Drmole!"), 13, veta);
    vystup.replace(vystup.find("barva=7\r\nzvuk=ano\r\n"), std::string::npos, nastaveni);
    return vystup;
}

std::string sestav_rucne(uint8_t klic, const InfoBlok& info, const std::string& veta,
                         const std::string& nastaveni, std::optional<uint8_t> kontrolni_bajt)
{
    std::string soubor(identifikator, sizeof identifikator);
    soubor += '\x00';  // spare byte
    soubor += static_cast<char>(klic);
    // The checksum runs over the plain bytes in file order (info, sentence as given, settings),
    // each step being ((x ^ b) + b) % 256.
    unsigned x = 0;
    for (unsigned i = 0; i < info.size(); ++i) {
        unsigned b = info[i];
        x = ((x ^ b) + b) % 256;
        // Each info byte is scrambled with its index i within the block and with the key.
        soubor += static_cast<char>((((b ^ i) + i) ^ (i + M) ^ klic) % 256);
    }
    for (const std::string* text : {&veta, &nastaveni}) {
        // The position p restarts at 0 for each text and wraps every 256 bytes.
        for (unsigned p = 0; p < text->size(); ++p) {
            unsigned b = static_cast<unsigned char>((*text)[p]);
            x = ((x ^ b) + b) % 256;
            soubor += static_cast<char>(((b ^ klic ^ (p % 256)) + klic) % 256);
        }
    }
    // A given kontrolni_bajt takes the place of the computed one, for files with a wrong checksum.
    soubor += static_cast<char>(kontrolni_bajt.value_or(static_cast<uint8_t>(x)));
    return soubor;
}
