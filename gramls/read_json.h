#pragma once
// The body of a message parsed as JSON straight from the stream, by
// nlohmann-json's parser: the body is never held whole beside the JSON
// made of it, and each string is kept where the parser made it, so a
// document's whole text is held once while its message is read.

#include "message_reader.h"

#include <nlohmann/json.hpp>

#include <cstddef>

// Parses the rest of `telo` into `zprava`. False when it is not JSON;
// `bajt_chyby` then says where the parser stopped. What follows the error
// in the body is left unread.
bool precti_json(TeloZpravy& telo, nlohmann::json& zprava, size_t& bajt_chyby);
