#pragma once
// Opening files by the names Drmol's files use: "\" separates directories,
// and every path component matches without regard to the case of ASCII
// letters, an exact match preferred. This is the only code that knows
// either rule.

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

// The path of the existing entry that `jmeno` names, or nothing. With
// `jen_soubory` only regular files count (a directory or a device of that
// name is "not found"); otherwise any entry counts, as it would on a file
// system that ignores case (writing over a directory then fails). When
// nothing is found, errno is ENOENT if there is nothing of that name, or
// else why the search could not look (EMFILE, EACCES, ...).
std::optional<std::string> najdi_soubor(const std::string& jmeno, bool jen_soubory);

// Opens `jmeno` with the fopen mode `rezim`.
// - "rb": only an existing regular file is opened.
// - "rb+", "ab": the existing entry of that name in any case is opened.
// - "wb", "w": an existing entry of that name in any case is emptied and
//   written (a directory cannot be); when there is none, the file is
//   created under the name as given, its directories still matched
//   without regard to case.
// Returns nullptr when the file cannot be opened or created; errno is then
// ENOENT when no file of that name exists. A file is never created when
// the search for its name could not look. No mode waits in the open: a
// FIFO that nobody reads is not opened to write (ENXIO).
std::FILE* otevri_soubor(const std::string& jmeno, const char* rezim);

// Opens the output `jmeno` for mode `rezim` ("wb", "w", "wb+"), found or
// created as otevri_soubor does (a FIFO without a reader refused, never
// waited for), and empties it only when it is safe:
// - nullptr, the file untouched, when it is the same file (device and
//   inode) as one of the open streams `vstupy`, whether reached by a hard
//   link, a symbolic link or a name in another case;
// - then it takes an exclusive lock (flock) on the file, waiting while
//   another run holds one, and keeps it as long as this descriptor is open.
//   An output this run has open already belongs among `vstupy`, or the
//   lock would wait for itself.
// Returns nullptr when the file cannot be opened, locked or emptied.
std::FILE* otevri_vystup(const std::string& jmeno, const char* rezim,
                         std::initializer_list<std::FILE*> vstupy = {});

// The two halves of otevri_vystup, for a program that opens all its
// outputs before it empties any: the checked and locked output, not yet
// emptied, and the emptying of it (false when that fails).
std::FILE* priprav_vystup(const std::string& jmeno, const char* rezim,
                          std::initializer_list<std::FILE*> vstupy = {});
bool vyprazdni_vystup(std::FILE* soubor);

// Whether `jmeno`, found as a file to read, is the file open as `soubor`;
// nothing when that cannot be told (a search that could not look), so
// that a caller never takes them for two files unawares.
std::optional<bool> stejny_soubor(std::FILE* soubor, const std::string& jmeno);

// Whether the two open streams are one file (device and inode): a tool
// that writes to standard output must not write into the file it reads.
// False when either cannot be told (a stream in memory).
bool jsou_tentyz_soubor(std::FILE* a, std::FILE* b);

// The length of the stream `soubor` in bytes, its position put back to its
// start; nothing when either cannot be done.
std::optional<uint64_t> zjisti_delku(std::FILE* soubor);
