#pragma once
// The checksum pair shared by the grammar file, the manifest, the report
// file and strsum: a byte sum and a mixing value, both running modulo 256.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

struct KontrolniSoucet {
    uint8_t soucet = 0;
    uint8_t xor_ = 0;
};

// Folds one byte into the pair: the definition of the pair. A zero byte
// leaves both values unchanged.
inline void pridej_bajt(KontrolniSoucet& soucty, uint8_t bajt)
{
    soucty.soucet = static_cast<uint8_t>(soucty.soucet + bajt);
    soucty.xor_ = static_cast<uint8_t>((soucty.xor_ ^ bajt) + bajt);
}

// The pair over a buffer, one byte after another, as defined. The
// benchmarks' baseline and the tests of pridej_bajty use it.
inline void pridej_bajty_postupne(KontrolniSoucet& soucty, const uint8_t* bajty, size_t pocet)
{
    for (size_t i = 0; i < pocet; ++i)
        pridej_bajt(soucty, bajty[i]);
}

// The pair over a buffer, 64 bytes at a time; the result is exactly that of
// pridej_bajty_postupne.
//
// The mixing value is not a chain of whole bytes. (x ^ t) + t equals
// x + 2 (t & ~x) modulo 256, so with y = (t & ~x) << 1 and c_k the carry
// into bit k of x + y, bit k of the next value is
//
//   x'_k = x_k ^ y_k ^ c_k,  y_k = t_(k-1) & ~x_(k-1),
//   c_(k+1) = majority(x_k, y_k, c_k),  y_0 = c_0 = 0,
//
// and depends on bits 0 to k only; bit 0 never changes. Over 64 bytes bit k
// is one 64-bit word, a bit per byte (a bit plane). Once plane k - 1 of the
// 64 values before each byte and the carries into bit k are known, y_k and
// c_k are too, and plane k is the starting bit XOR the XOR of y_k ^ c_k
// over the bytes before: a prefix XOR. Between pieces of 64 bytes only one
// bit per plane goes on, so the planes of the next piece start before the
// last of this one are done; pieces are taken four at a time to overlap.
namespace podrobnosti_souctu {

inline uint64_t nacti_slovo(const uint8_t* bajty)
{
    uint64_t slovo;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&slovo, bajty, sizeof slovo);
    } else {
        slovo = 0;
        for (unsigned i = 0; i < 8; ++i)
            slovo |= static_cast<uint64_t>(bajty[i]) << (8 * i);
    }
    return slovo;
}

// A plane holds byte 8j + m of the piece at bit 8m + j. For the 8 bits of
// the last byte lane (bit j: the XOR of word j), the XOR of the words
// before word j, in bit j of every byte lane.
inline constexpr auto predchozi_slova = [] {
    std::array<uint64_t, 256> tabulka{};
    for (unsigned slova = 0; slova < 256; ++slova) {
        unsigned pred = 0, xor_ = 0;
        for (unsigned j = 0; j < 8; ++j) {
            pred |= xor_ << j;
            xor_ ^= (slova >> j) & 1;
        }
        tabulka[slova] = pred * 0x0101010101010101ULL;
    }
    return tabulka;
}();

// The planes of one piece; bit 7 of the bytes goes into no value.
struct Roviny {
    uint64_t bajty[7];
    uint8_t soucet;
};

// Exchanges the bits of `a` selected by `maska` << posun with the bits of
// `b` selected by `maska`.
inline void vymen_bity(uint64_t& a, uint64_t& b, uint64_t maska, unsigned posun)
{
    const uint64_t rozdil = ((a >> posun) ^ b) & maska;
    b ^= rozdil;
    a ^= rozdil << posun;
}

inline Roviny rozloz_kus(const uint8_t* bajty)
{
    uint64_t w0 = nacti_slovo(bajty), w1 = nacti_slovo(bajty + 8), w2 = nacti_slovo(bajty + 16),
             w3 = nacti_slovo(bajty + 24), w4 = nacti_slovo(bajty + 32),
             w5 = nacti_slovo(bajty + 40), w6 = nacti_slovo(bajty + 48),
             w7 = nacti_slovo(bajty + 56);
    Roviny r;

    // The byte sum: the even bytes added in 16-bit lanes, the odd ones as
    // the rest of the words' sum, then the lanes, all modulo 256.
    constexpr uint64_t sude = 0x00FF00FF00FF00FFULL;
    const uint64_t vse = w0 + w1 + w2 + w3 + w4 + w5 + w6 + w7;
    const uint64_t sude_pruhy = (w0 & sude) + (w1 & sude) + (w2 & sude) + (w3 & sude) +
                                (w4 & sude) + (w5 & sude) + (w6 & sude) + (w7 & sude);
    const uint64_t pruhy = sude_pruhy + (((vse - sude_pruhy) >> 8) & sude);
    r.soucet = static_cast<uint8_t>((pruhy * 0x0001000100010001ULL) >> 48);

    // Word j (byte m of it is byte 8j + m) becomes plane j. Byte lane by
    // byte lane this is the transpose of an 8 x 8 bit matrix.
    constexpr uint64_t m4 = 0x0F0F0F0F0F0F0F0FULL, m2 = 0x3333333333333333ULL,
                       m1 = 0x5555555555555555ULL;
    vymen_bity(w0, w4, m4, 4);
    vymen_bity(w1, w5, m4, 4);
    vymen_bity(w2, w6, m4, 4);
    vymen_bity(w3, w7, m4, 4);
    vymen_bity(w0, w2, m2, 2);
    vymen_bity(w1, w3, m2, 2);
    vymen_bity(w4, w6, m2, 2);
    vymen_bity(w5, w7, m2, 2);
    vymen_bity(w0, w1, m1, 1);
    vymen_bity(w2, w3, m1, 1);
    vymen_bity(w4, w5, m1, 1);
    vymen_bity(w6, w7, m1, 1);
    r.bajty[0] = w0;
    r.bajty[1] = w1;
    r.bajty[2] = w2;
    r.bajty[3] = w3;
    r.bajty[4] = w4;
    r.bajty[5] = w5;
    r.bajty[6] = w6;
    return r;
}

// Plane k of the values before each byte, from plane k - 1 of the values
// (`hodnoty`, replaced) and of the bytes, and the carries into bit k
// (`prenos`, replaced by those into bit k + 1). `bit` is bit k of the value
// before the piece as a mask of 64 equal bits, replaced by the one after.
inline void pridej_rovinu(uint64_t bajty, uint64_t& hodnoty, uint64_t& prenos, uint64_t& bit)
{
    const uint64_t y = bajty & ~hodnoty;
    const uint64_t zmena = y ^ prenos;
    // The XOR over bytes m' <= m within each word, up the byte lanes, then
    // that of the words before: the XOR up to and including each byte.
    uint64_t v = zmena;
    v ^= v << 8;
    v ^= v << 16;
    v ^= v << 32;
    const uint64_t vcetne = v ^ bit ^ predchozi_slova[v >> 56];
    hodnoty = vcetne ^ zmena;
    // majority(x, y, c) = c ^ ((x ^ c) & (y ^ c)), and x ^ c = vcetne ^ y.
    prenos ^= (vcetne ^ y) & zmena;
    bit = static_cast<uint64_t>(static_cast<int64_t>(vcetne) >> 63);
}

// Folds four pieces of 64 bytes into the pair. Plane k of a piece needs
// plane k - 1 of it and bit k after the piece before, so plane k of piece n
// is taken at step n + k: four chains that interleave.
inline void pridej_ctyri_kusy(const uint8_t* bajty, uint64_t bity[8], uint8_t& soucet)
{
    const Roviny r[4] = {rozloz_kus(bajty), rozloz_kus(bajty + 64), rozloz_kus(bajty + 128),
                         rozloz_kus(bajty + 192)};
    soucet = static_cast<uint8_t>(soucet + r[0].soucet + r[1].soucet + r[2].soucet + r[3].soucet);
    uint64_t h[4] = {bity[0], bity[0], bity[0], bity[0]};
    uint64_t p[4] = {};
    const auto rovina = [&](unsigned n, unsigned k) {
        pridej_rovinu(r[n].bajty[k - 1], h[n], p[n], bity[k]);
    };
    rovina(0, 1);
    rovina(0, 2);
    rovina(1, 1);
    rovina(0, 3);
    rovina(1, 2);
    rovina(2, 1);
    rovina(0, 4);
    rovina(1, 3);
    rovina(2, 2);
    rovina(3, 1);
    rovina(0, 5);
    rovina(1, 4);
    rovina(2, 3);
    rovina(3, 2);
    rovina(0, 6);
    rovina(1, 5);
    rovina(2, 4);
    rovina(3, 3);
    rovina(0, 7);
    rovina(1, 6);
    rovina(2, 5);
    rovina(3, 4);
    rovina(1, 7);
    rovina(2, 6);
    rovina(3, 5);
    rovina(2, 7);
    rovina(3, 6);
    rovina(3, 7);
}

inline void pridej_kus(const uint8_t* bajty, uint64_t bity[8], uint8_t& soucet)
{
    const Roviny r = rozloz_kus(bajty);
    soucet = static_cast<uint8_t>(soucet + r.soucet);
    uint64_t h = bity[0], p = 0;
    for (unsigned k = 1; k < 8; ++k)
        pridej_rovinu(r.bajty[k - 1], h, p, bity[k]);
}

}  // namespace podrobnosti_souctu

inline void pridej_bajty(KontrolniSoucet& soucty, const uint8_t* bajty, size_t pocet)
{
    constexpr size_t kus = 64;
    size_t i = 0;
    if (pocet >= kus) {
        // The mixing value as 8 masks, one per bit, for the pieces.
        uint64_t bity[8];
        for (unsigned k = 0; k < 8; ++k)
            bity[k] = 0 - static_cast<uint64_t>((soucty.xor_ >> k) & 1);
        for (; pocet - i >= 4 * kus; i += 4 * kus)
            podrobnosti_souctu::pridej_ctyri_kusy(bajty + i, bity, soucty.soucet);
        for (; pocet - i >= kus; i += kus)
            podrobnosti_souctu::pridej_kus(bajty + i, bity, soucty.soucet);
        unsigned xor_ = 0;
        for (unsigned k = 0; k < 8; ++k)
            xor_ |= static_cast<unsigned>(bity[k] & 1) << k;
        soucty.xor_ = static_cast<uint8_t>(xor_);
    }
    pridej_bajty_postupne(soucty, bajty + i, pocet - i);
}
