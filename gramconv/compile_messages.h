/*
 * Each constant's arguments supply the source line as unsigned long and, in some messages, a
 * position as unsigned, a name as a string or a character. The array at the end gathers 22 of them
 * and leaves out only the message for a grammar source that cannot be found.
 */
#pragma once
// Every message that ends a compilation, as a printf format, named once:
// gramconv prints them, gramlint reports them, and the fuzz targets
// recognise them.

inline constexpr char zprava_nelze_nalezt[] = "\rNemuzu nalezt soubor \"%s\"!";
// Like the messages beside it, it takes no argument and begins with a carriage return; the tests
// expect it right after the banner.
inline constexpr char zprava_nelze_zapsat[] = "\rNemuzu zapsat soubor \"DRMOLEK.DGB\"!";
inline constexpr char zprava_nelze_cist[] = "\rNemuzu cist soubor \"gramatik.dgz\"!";
// Takes no argument; the tests show it for a line one character longer than max_delka_radku.
inline constexpr char zprava_dlouhy_radek[] = "Prilis dlouhy radek, zvetsi buffer.";
inline constexpr char zprava_neprazdny_radek[] = "Neprazdny radek %lu!";
inline constexpr char zprava_neplatna_nalada[] = "Neplatna hodnota nalady na radku %lu!";
inline constexpr char zprava_mnoho_bloku[] = "Prilis mnoho bloku! Radek: %lu";
// The line number comes before the position, matching %lu followed by %u.
inline constexpr char zprava_chybi_uvozovka[] =
    "Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek %lu, pozice %u!";
inline constexpr char zprava_dlouhe_slovo[] = "Prilis dlouhe slovo v uvozovkach! Radek: %lu";
inline constexpr char zprava_neuzavrene_uvozovky[] = "Neuzavrene uvozovky '\"' na radku %lu!";
inline constexpr char zprava_interni_chyba[] = "Interni chyba!";
// %% prints one percent sign, while the doubled braces print as they stand, because printf gives
// braces no meaning.
inline constexpr char zprava_plny_vyznam[] =
    "100%% vyznam (tvar {{vyznam}}) muze byt pouze v podmince (radek %lu)!";
inline constexpr char zprava_chybi_id[] =
    "Za '{' musi byt cislo (ID) slova 0-9,P,S,T, napr. \"{1@1p-mc}\" (radek %lu)!";
inline constexpr char zprava_nepouzite_id[] =
    "ID slova v odpovedi neni pouzito v podmince! Radek: %lu";
inline constexpr char zprava_chybi_zavinac[] =
    "Za ID slova musi nasledovat znak '@','p' nebo 'c' - radek %lu!";
inline constexpr char zprava_neplatne_vnoreni[] =
    "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice %u";
inline constexpr char zprava_dlouhe_vnoreni[] = "Prilis dlouhe vnoreni! Radek: %lu";
inline constexpr char zprava_neplatne_ukonceni[] = "Neplatne ukonceni '{' na radku %lu!";
inline constexpr char zprava_dlouhy_atribut[] = "Neplatne slovo v '{}' na radku %lu!";
// %s comes before %lu, so the attribute text is the first argument and the line number the second.
inline constexpr char zprava_neplatny_atribut[] = "Neplatny atribut \"%s\" na radku %lu!";
inline constexpr char zprava_prave_zavorky[] =
    "Prilis pravych zavorek ')' na radku %lu, pozice %u!";
// %c takes the offending byte itself; in the tests an LF byte reaches the console as CR LF.
inline constexpr char zprava_neznamy_znak[] = "Neznamy znak '%c' na radku %lu, pozice %u!";
inline constexpr char zprava_neuzavrene_zavorky[] = "Neuzavrene zavorky '()' na radku %lu!";

// Every message a compilation over open streams can end with (the missing
// grammar source is reported before one starts).
inline constexpr const char* zpravy_prekladace[] = {
    zprava_nelze_zapsat,       zprava_nelze_cist,        zprava_dlouhy_radek,
    zprava_neprazdny_radek,    zprava_neplatna_nalada,   zprava_mnoho_bloku,
    zprava_chybi_uvozovka,     zprava_dlouhe_slovo,      zprava_neuzavrene_uvozovky,
    zprava_interni_chyba,      zprava_plny_vyznam,       zprava_chybi_id,
    zprava_nepouzite_id,       zprava_chybi_zavinac,     zprava_neplatne_vnoreni,
    zprava_dlouhe_vnoreni,     zprava_neplatne_ukonceni, zprava_dlouhy_atribut,
    zprava_neplatny_atribut,   zprava_prave_zavorky,     zprava_neznamy_znak,
    zprava_neuzavrene_zavorky,
};
