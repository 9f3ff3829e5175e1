/*
 * Runs one program with its output on a pseudo-terminal, giving the child the terminal side as
 * standard output and standard error; its standard input stays the test's own. The parent reads
 * the controlling side until the child's end is gone, then reaps it with pockej_na_program, so
 * Beh.chyby stays empty.
 */
#include "terminal_run.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

Beh spust_na_terminalu(const std::string& program, const std::string& adresar,
                       const std::vector<std::string>& prostredi,
                       const std::vector<std::string>& argumenty, const char* presmerovani)
{
    termios rezim = {};
    // Raw mode turns off output processing, so a newline is not turned into a carriage return and
    // a newline.
    cfmakeraw(&rezim);
    int ovladac = -1;
    int terminal = -1;
    if (openpty(&ovladac, &terminal, nullptr, &rezim, nullptr) != 0)
        throw std::runtime_error("openpty failed");

    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const auto& argument : argumenty)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& promenna : prostredi)
        envp.push_back(const_cast<char*>(promenna.c_str()));
    envp.push_back(nullptr);

    pid_t potomek = fork();
    if (potomek < 0)
        throw std::runtime_error("fork failed");
    if (potomek == 0) {
        if (chdir(adresar.c_str()) != 0)
            _exit(127);
        const int vystup = presmerovani != nullptr
                               ? open(presmerovani, O_WRONLY | O_CREAT | O_TRUNC, 0644)
                               : terminal;
        if (vystup < 0 || dup2(vystup, STDOUT_FILENO) < 0 || dup2(terminal, STDERR_FILENO) < 0 ||
            close_range(3, ~0U, 0) != 0)
            _exit(127);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // The parent's copy of the terminal side must be closed, or reading the controlling side would
    // not end once the child is gone.
    close(terminal);

    // The terminal's other side reads the output until the program has
    // closed its side (EIO).
    Beh beh;
    char blok[4096];
    for (;;) {
        const ssize_t precteno = read(ovladac, blok, sizeof blok);
        if (precteno > 0)
            beh.vystup.append(blok, static_cast<size_t>(precteno));
        else if (precteno == 0 || errno != EINTR)
            break;
    }
    close(ovladac);
    pockej_na_program(potomek, beh);
    return beh;
}
