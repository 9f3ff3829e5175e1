#include "record_writer_thread.h"

#include "grammar_file_format.h"

#include <chrono>
#include <cstring>
#include <system_error>

namespace {

static_assert(mezihodnota(0) == 0, "a record's NUL must stay recognisable");

// Scrambles a block of record bytes in place. The checksum pair must run
// over the intermediate values one after another; the steps around it work
// on many bytes at once. The place of a byte within its record (modulo
// 256) starts at `pozice`, and again at 0 after each NUL; the place after
// the block is returned.
uint8_t zamichej(uint8_t* bajty, size_t pocet, KontrolniSoucet& soucty, uint8_t klic,
                 uint8_t pozice)
{
    for (size_t i = 0; i < pocet; ++i)
        bajty[i] = mezihodnota(bajty[i]);
    // A copy the compiler can keep in registers, which stores through
    // `bajty` might otherwise change.
    KontrolniSoucet mistni = soucty;
    pridej_bajty(mistni, bajty, pocet);
    soucty = mistni;
    for (size_t zacatek = 0; zacatek < pocet;) {
        const auto* nul =
            static_cast<const uint8_t*>(std::memchr(bajty + zacatek, 0, pocet - zacatek));
        const size_t konec = nul == nullptr ? pocet : static_cast<size_t>(nul - bajty) + 1;
        for (size_t i = zacatek; i < konec; ++i)
            bajty[i] =
                zamichej_mezihodnotu(bajty[i], static_cast<uint8_t>(pozice + (i - zacatek)), klic);
        pozice = nul == nullptr ? static_cast<uint8_t>(pozice + (konec - zacatek)) : 0;
        zacatek = konec;
    }
    return pozice;
}

}  // namespace

VlaknoZapisu::~VlaknoZapisu()
{
    dokonci();
}

void VlaknoZapisu::spust(std::FILE* vystup, uint8_t klic, Beh beh)
{
    vystup_ = vystup;
    klic_ = klic;
    vlakno_chtene_ = beh == Beh::na_pozadi;
}

// Starts the thread, unless it would only take turns with the calling one.
// When none can be started, the calling thread does the work.
void VlaknoZapisu::spust_vlakno()
{
    if (!rozdel_procesory())
        return;
    try {
        vlakno_ = std::thread(&VlaknoZapisu::pracuj, this);
    } catch (const std::system_error&) {
        vrat_procesory();
    }
}

// Keeps the two threads on different processors. Left to the scheduler, the
// writing thread, woken by the compiling one, often lands on the same
// processor, and the two then take turns instead of running side by side.
// Returns false when the process may use only one processor: a second
// thread would only take turns with the first.
bool VlaknoZapisu::rozdel_procesory()
{
    if (sched_getaffinity(0, sizeof povolene_, &povolene_) != 0)
        return true;  // placement unknown: the thread runs where it is put
    if (CPU_COUNT(&povolene_) < 2)
        return false;
    const int tento = sched_getcpu();
    if (tento < 0 || !CPU_ISSET(tento, &povolene_))
        return true;
    procesory_zapisu_ = povolene_;
    CPU_CLR(tento, &procesory_zapisu_);
    cpu_set_t jen_tento;
    CPU_ZERO(&jen_tento);
    CPU_SET(tento, &jen_tento);
    rozdeleno_ = sched_setaffinity(0, sizeof jen_tento, &jen_tento) == 0;
    return true;
}

// Lets the calling thread run on every processor again.
void VlaknoZapisu::vrat_procesory()
{
    if (rozdeleno_)
        sched_setaffinity(0, sizeof povolene_, &povolene_);
    rozdeleno_ = false;
}

BlokZaznamu& VlaknoZapisu::blok()
{
    std::unique_lock zamek(zamek_);
    zmena_.wait(zamek, [this] { return odeslano_ - zapsano_ < pocet_bloku; });
    return bloky_[odeslano_ % pocet_bloku];
}

bool VlaknoZapisu::odesli(size_t pocet)
{
    // Records that fit in one block are written without a second thread.
    if (vlakno_chtene_ && pocet == velikost_bloku_zapisu) {
        vlakno_chtene_ = false;
        spust_vlakno();
    }
    std::unique_lock zamek(zamek_);
    const size_t index = odeslano_ % pocet_bloku;
    ++odeslano_;
    if (!vlakno_.joinable()) {
        if (!selhalo_)
            selhalo_ = !zapis_blok(bloky_[index], pocet);
        ++zapsano_;
        return !selhalo_;
    }
    delky_[index] = pocet;
    const bool v_poradku = !selhalo_;
    zamek.unlock();
    zmena_.notify_all();
    return v_poradku;
}

bool VlaknoZapisu::pockej()
{
    std::unique_lock zamek(zamek_);
    zmena_.wait(zamek, [this] { return zapsano_ == odeslano_; });
    return !selhalo_;
}

bool VlaknoZapisu::dokonci()
{
    if (vlakno_.joinable()) {
        {
            std::lock_guard zamek(zamek_);
            konec_ = true;
        }
        zmena_.notify_all();
        vlakno_.join();
    }
    vrat_procesory();
    return !selhalo_;
}

void VlaknoZapisu::pracuj()
{
    if (rozdeleno_)
        sched_setaffinity(0, sizeof procesory_zapisu_, &procesory_zapisu_);
    std::unique_lock zamek(zamek_);
    for (;;) {
        if (zapsano_ == odeslano_ && !konec_) {
            zamek.unlock();
            vyckej(zapsano_);
            zamek.lock();
        }
        zmena_.wait(zamek, [this] { return zapsano_ < odeslano_ || konec_; });
        if (zapsano_ == odeslano_)
            return;
        const size_t index = zapsano_ % pocet_bloku;
        const bool psat = !selhalo_;
        zamek.unlock();
        const bool v_poradku = !psat || zapis_blok(bloky_[index], delky_[index]);
        zamek.lock();
        selhalo_ = selhalo_ || !v_poradku;
        ++zapsano_;
        zmena_.notify_all();
    }
}

// The next block usually comes sooner than a sleeping thread would wake
// again, so the thread looks for it for a short while before it sleeps.
void VlaknoZapisu::vyckej(size_t zapsano)
{
    const auto do_kdy = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    do {
        for (int pokus = 0; pokus < 64; ++pokus) {
            if (odeslano_.load(std::memory_order_relaxed) != zapsano ||
                konec_.load(std::memory_order_relaxed))
                return;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
    } while (std::chrono::steady_clock::now() < do_kdy);
}

bool VlaknoZapisu::zapis_blok(BlokZaznamu& blok, size_t pocet)
{
    pozice_ = zamichej(blok.data(), pocet, soucty_, klic_, pozice_);
    return std::fwrite(blok.data(), 1, pocet, vystup_) == pocet;
}
