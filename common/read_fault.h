#pragma once
// What a reader of one of the kit's binary formats (the grammar file, the
// manifest, the report file) says about its input: the kind of fault, the
// offset of the byte where the input stops being sound, and the fault in
// words, naming that byte where it can be known. Each reader gives it as a
// value; the tools decide by the kind what to print and how to end.

#include <cstdint>
#include <string>

template <class Druh>
struct PoruchaCteni {
    Druh druh = Druh::zadna;  // every kind enumeration has zadna: a sound input
    uint64_t pozice = 0;      // the offset of the damaged or missing byte
    std::string popis;

    bool je_v_poradku() const { return druh == Druh::zadna; }
};
