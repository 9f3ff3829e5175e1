#pragma once
// gramls: a language server for the grammar source over two streams, with
// the Language Server Protocol 3.17. It keeps every open grammar in code
// page 1250 with CR LF line ends, as it will be saved, checks it with
// gramlint's checker after every open and change, and answers hover,
// document symbols and folding ranges from its 14-line blocks.

#include <cstdio>

// Exit statuses, as the protocol has them.
inline constexpr int status_konec = 0;  // "exit" after "shutdown"
// "exit" without "shutdown", the input ended early or broke off mid
// message, or the output could not be written.
inline constexpr int status_chyba = 1;

// Error codes of JSON-RPC and of the protocol.
inline constexpr int kod_neplatny_json = -32700;
inline constexpr int kod_neplatny_pozadavek = -32600;
inline constexpr int kod_nezname_metody = -32601;
inline constexpr int kod_neplatne_parametry = -32602;
inline constexpr int kod_neinicializovan = -32002;

// Serves the messages of `vstup`, answering to `vystup`, until "exit" or
// the end of the input. Says on `chyby` why it ended when it ended with
// status_chyba. Returns the exit status.
int obsluz(std::FILE* vstup, std::FILE* vystup, std::FILE* chyby);
