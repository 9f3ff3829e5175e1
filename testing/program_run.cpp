/*
 * Starts built programs as child processes and collects each one's standard output and standard
 * error through two pipes. spust forks and prepares the child, precti_roury drains every pipe of
 * every started run together, and dokonci then reaps each child with pockej_na_program. The order
 * matters: every pipe is read to its end before any wait, so a child blocked on a full pipe cannot
 * stall the caller. spust_program runs one program this way; spust_soucasne starts several before
 * reading any.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// A started run: its process and the read ends of its two pipes.
struct Spusteny {
    pid_t potomek = -1;
    int roura_vystupu = -1;
    int roura_chyb = -1;
};

Spusteny spust(const std::string& program, const std::string& adresar,
               const std::vector<std::string>& argumenty, const Podminky& podminky)
{
    int roura[2];
    int roura_chyb[2];
    if (pipe(roura) != 0)
        throw std::runtime_error("pipe failed");
    if (pipe(roura_chyb) != 0)
        throw std::runtime_error("pipe failed");

    // Everything the child needs is made before fork.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : argumenty)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t potomek = fork();
    if (potomek < 0)
        throw std::runtime_error("fork failed");
    if (potomek == 0) {
        close(roura[0]);
        close(roura_chyb[0]);
        int cil = roura[1];
        if (podminky.presmerovani != nullptr)
            cil = open(podminky.presmerovani, O_WRONLY);
        // close_range closes every descriptor from 3 up, including the pipe ends and any opened
        // redirection file, so the program keeps only 0, 1 and 2. Any failed step ends the child
        // with 127 through _exit, which does not flush stdio buffers copied from the parent.
        if (cil < 0 || dup2(cil, STDOUT_FILENO) < 0 || dup2(roura_chyb[1], STDERR_FILENO) < 0 ||
            chdir(adresar.c_str()) != 0 || close_range(3, ~0U, 0) != 0)
            _exit(127);
        // These are closed after the dup2 calls and close_range, so a listed 1 or 2 stays closed
        // instead of being set up again.
        for (int popisovac : podminky.zavrene)
            close(popisovac);
        const rlimit mez = {podminky.popisovacu, podminky.popisovacu};
        if (podminky.popisovacu != 0 && setrlimit(RLIMIT_NOFILE, &mez) != 0)
            _exit(127);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent drops its write ends; otherwise its reads would never see end of file.
    close(roura[1]);
    close(roura_chyb[1]);
    return {potomek, roura[0], roura_chyb[0]};
}

// Reads every pipe until each is closed, so that a program that fills one
// of them never waits for another to be read.
void precti_roury(const std::vector<Spusteny>& spustene, std::vector<Beh>& behy)
{
    std::vector<pollfd> roury;
    std::vector<std::string*> cile;
    // roury and cile run in parallel: run i owns entries 2i (its output) and 2i+1 (its errors).
    for (size_t i = 0; i < spustene.size(); ++i) {
        roury.push_back({spustene[i].roura_vystupu, POLLIN, 0});
        cile.push_back(&behy[i].vystup);
        roury.push_back({spustene[i].roura_chyb, POLLIN, 0});
        cile.push_back(&behy[i].chyby);
    }
    size_t otevrenych = roury.size();
    char blok[65536];
    while (otevrenych > 0) {
        if (poll(roury.data(), roury.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("poll failed");
        }
        for (size_t i = 0; i < roury.size(); ++i) {
            // poll ignores negative descriptors, so a closed pipe is marked by setting its fd to
            // -1.
            if (roury[i].fd < 0 || roury[i].revents == 0)
                continue;
            const ssize_t precteno = read(roury[i].fd, blok, sizeof blok);
            if (precteno > 0) {
                cile[i]->append(blok, static_cast<size_t>(precteno));
            } else if (precteno == 0 || errno != EINTR) {
                close(roury[i].fd);
                roury[i].fd = -1;
                --otevrenych;
            }
        }
    }
}

std::vector<Beh> dokonci(const std::vector<Spusteny>& spustene)
{
    std::vector<Beh> behy(spustene.size());
    precti_roury(spustene, behy);
    for (size_t i = 0; i < spustene.size(); ++i)
        pockej_na_program(spustene[i].potomek, behy[i]);
    return behy;
}

}  // namespace

Beh spust_program(const std::string& program, const std::string& adresar,
                  const std::vector<std::string>& argumenty, const char* presmerovani)
{
    Podminky podminky;
    podminky.presmerovani = presmerovani;
    return spust_program(program, adresar, argumenty, podminky);
}

Beh spust_program(const std::string& program, const std::string& adresar,
                  const std::vector<std::string>& argumenty, const Podminky& podminky)
{
    return dokonci({spust(program, adresar, argumenty, podminky)})[0];
}

std::vector<Beh> spust_soucasne(const std::string& program, const std::string& adresar,
                                size_t pocet)
{
    std::vector<Spusteny> spustene;
    for (size_t i = 0; i < pocet; ++i)
        spustene.push_back(spust(program, adresar, {}, Podminky{}));
    return dokonci(spustene);
}

void pockej_na_program(pid_t potomek, Beh& beh)
{
    int stav = 0;
    rusage vyuziti = {};
    while (wait4(potomek, &stav, 0, &vyuziti) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("wait4 failed");
    }
    // A child killed by a signal keeps status -1; on Linux ru_maxrss is in kibibytes.
    if (WIFEXITED(stav))
        beh.status = WEXITSTATUS(stav);
    beh.pamet_kib = vyuziti.ru_maxrss;
}
