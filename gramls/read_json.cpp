/*
 * Builds an nlohmann::json value from the events that json::sax_parse raises while it reads a
 * message body byte by byte through ZnakTela. The builder keeps a stack of pointers to the
 * containers still open: each new value goes to the root, into the innermost array, or into the
 * innermost object under the last key seen. precti_json runs the parse, hands back the root only
 * when the parse succeeds, and always reports the byte offset the parser gave on error.
 */
#include "read_json.h"

#include <string>
#include <utility>
#include <vector>

using json = nlohmann::json;

namespace {

// Builds the JSON from the parser's events, taking each string from the
// parser's buffer instead of copying it.
struct StavbaJson {
    json koren;
    // Only the innermost container receives new values, and its earlier children are already
    // closed, so a push_back that moves them never invalidates a pointer held here.
    std::vector<json*> otevrene;  // the objects and arrays not yet closed
    std::string klic;             // the key of the next member of an object
    size_t bajt_chyby = 0;

    // When an object repeats a key, rodic[klic] assigns over the earlier value, so the last one
    // wins.
    json* vloz(json hodnota)
    {
        if (otevrene.empty()) {
            koren = std::move(hodnota);
            return &koren;
        }
        json& rodic = *otevrene.back();
        if (rodic.is_array()) {
            rodic.push_back(std::move(hodnota));
            return &rodic.back();
        }
        json& clen = rodic[klic];
        clen = std::move(hodnota);
        return &clen;
    }
    bool null()
    {
        vloz(nullptr);
        return true;
    }
    bool boolean(bool hodnota)
    {
        vloz(hodnota);
        return true;
    }
    bool number_integer(json::number_integer_t hodnota)
    {
        vloz(hodnota);
        return true;
    }
    bool number_unsigned(json::number_unsigned_t hodnota)
    {
        vloz(hodnota);
        return true;
    }
    bool number_float(json::number_float_t hodnota, const std::string&)
    {
        vloz(hodnota);
        return true;
    }
    bool string(std::string& hodnota)
    {
        vloz(std::move(hodnota));
        return true;
    }
    bool binary(json::binary_t& hodnota)
    {
        vloz(json::binary(std::move(hodnota)));
        return true;
    }
    bool start_object(size_t)
    {
        otevrene.push_back(vloz(json::object()));
        return true;
    }
    bool key(std::string& hodnota)
    {
        klic = std::move(hodnota);
        return true;
    }
    bool end_object()
    {
        otevrene.pop_back();
        return true;
    }
    bool start_array(size_t)
    {
        otevrene.push_back(vloz(json::array()));
        return true;
    }
    bool end_array()
    {
        otevrene.pop_back();
        return true;
    }
    // Returning false makes sax_parse stop at once and return false.
    bool parse_error(size_t bajt, const std::string&, const nlohmann::detail::exception&)
    {
        bajt_chyby = bajt;
        return false;
    }
};

}  // namespace

bool precti_json(TeloZpravy& telo, json& zprava, size_t& bajt_chyby)
{
    StavbaJson stavba;
    // A default ZnakTela counts as the end. Equality compares only whether each side is at its
    // end, so the parse stops once telo.znak becomes EOF past the body's length.
    const bool platny = json::sax_parse(ZnakTela(telo), ZnakTela(), &stavba);
    bajt_chyby = stavba.bajt_chyby;
    if (platny)
        zprava = std::move(stavba.koren);
    return platny;
}
