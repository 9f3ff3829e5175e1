#pragma once
// Scrambles the compiled records and writes them to the grammar file on a
// thread of its own, so that the records' checksum chain, which must run
// over one byte after another, and the file system's work overlap with
// compiling the lines that follow. Records go over in blocks through a
// small ring of fixed buffers: the memory does not grow with the grammar.
//
// The compiling thread takes a block with blok(), fills it and hands it
// over with odesli(); the blocks reach the file in that order. A write
// that fails stops all later writes, and the compiling thread learns of it
// from odesli(), pockej() or dokonci().

#include "checksum.h"

#include <sched.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

inline constexpr size_t velikost_bloku_zapisu = 1 << 17;

// Records, each with its NUL and no other; a record may go on in the next
// block.
using BlokZaznamu = std::array<uint8_t, velikost_bloku_zapisu>;

class VlaknoZapisu {
public:
    enum class Beh { na_pozadi, ve_volajicim };

    VlaknoZapisu() = default;
    VlaknoZapisu(const VlaknoZapisu&) = delete;
    VlaknoZapisu& operator=(const VlaknoZapisu&) = delete;
    // Writes what was handed over and stops the thread.
    ~VlaknoZapisu();

    // Starts writing to `vystup`, which the calling thread leaves alone
    // until dokonci(). The thread is started with the first full block, so
    // that records which fit in one block cost no thread. With
    // ve_volajicim, when the process may use only one processor, or when no
    // thread can be started, each block is written in the calling thread
    // when it is handed over.
    void spust(std::FILE* vystup, uint8_t klic, Beh beh = Beh::na_pozadi);

    // The block to fill next. Waits while every block is still being
    // written.
    BlokZaznamu& blok();

    // Hands the block from blok() over with its first `pocet` bytes.
    // Returns false once a write has failed.
    bool odesli(size_t pocet);

    // Waits until everything handed over so far is written. Returns false
    // when a write failed.
    bool pockej();

    // Waits until everything handed over is written and stops the thread.
    // Returns false when a write failed.
    bool dokonci();

    // The checksum pair over the intermediate values of every record byte
    // written; valid after pockej() or dokonci().
    KontrolniSoucet soucty() const { return soucty_; }

private:
    static constexpr size_t pocet_bloku = 3;

    void pracuj();
    void vyckej(size_t zapsano);
    bool zapis_blok(BlokZaznamu& blok, size_t pocet);
    void spust_vlakno();
    bool rozdel_procesory();
    void vrat_procesory();

    std::FILE* vystup_ = nullptr;
    uint8_t klic_ = 0;
    bool vlakno_chtene_ = false;  // a thread is to be started with the first full block
    KontrolniSoucet soucty_;
    uint8_t pozice_ = 0;  // the next byte's place within its record, modulo 256

    std::array<BlokZaznamu, pocet_bloku> bloky_ = {};
    std::array<size_t, pocet_bloku> delky_ = {};

    // Shared between the threads, changed under zamek_; the writing thread
    // also polls odeslano_ and konec_ without it.
    std::mutex zamek_;
    std::condition_variable zmena_;
    std::atomic<size_t> odeslano_ = 0;  // blocks handed over
    size_t zapsano_ = 0;                // blocks written, or dropped after a failure
    std::atomic<bool> konec_ = false;
    bool selhalo_ = false;

    // The processors the process may use, and those of the writing thread:
    // all but the one the calling thread is kept on meanwhile.
    cpu_set_t povolene_ = {};
    cpu_set_t procesory_zapisu_ = {};
    bool rozdeleno_ = false;

    std::thread vlakno_;
};
