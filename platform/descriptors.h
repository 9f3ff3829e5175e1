#pragma once
// The three standard descriptors of a program started with some closed.

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so
// that no file the program opens takes the place of the console: console
// text never lands in a file, nor a file's bytes on the console. Call it
// first in main, before anything is opened. Stops the program (abort)
// when /dev/null cannot be opened, as it cannot then run safely.
void zajisti_standardni_deskriptory();
