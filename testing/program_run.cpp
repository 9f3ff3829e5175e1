#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// Reads both pipes until each is closed, so that a program that fills one
// of them never waits for the other to be read.
void precti_roury(int roura_vystupu, int roura_chyb, Beh& beh)
{
    pollfd roury[2] = {{roura_vystupu, POLLIN, 0}, {roura_chyb, POLLIN, 0}};
    std::string* cile[2] = {&beh.vystup, &beh.chyby};
    int otevrenych = 2;
    char blok[65536];
    while (otevrenych > 0) {
        if (poll(roury, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("poll failed");
        }
        for (int i = 0; i < 2; ++i) {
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

}  // namespace

Beh spust_program(const std::string& program, const std::string& adresar,
                  const std::vector<std::string>& argumenty, const char* presmerovani)
{
    int roura[2];
    int roura_chyb[2];
    if (pipe(roura) != 0)
        throw std::runtime_error("pipe failed");
    if (pipe(roura_chyb) != 0)
        throw std::runtime_error("pipe failed");

    pid_t potomek = fork();
    if (potomek < 0)
        throw std::runtime_error("fork failed");
    if (potomek == 0) {
        close(roura[0]);
        close(roura_chyb[0]);
        int cil = roura[1];
        if (presmerovani != nullptr)
            cil = open(presmerovani, O_WRONLY);
        if (cil < 0 || dup2(cil, STDOUT_FILENO) < 0 || dup2(roura_chyb[1], STDERR_FILENO) < 0 ||
            chdir(adresar.c_str()) != 0)
            _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : argumenty)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }

    close(roura[1]);
    close(roura_chyb[1]);
    Beh beh;
    precti_roury(roura[0], roura_chyb[0], beh);

    int stav = 0;
    while (waitpid(potomek, &stav, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    }
    if (WIFEXITED(stav))
        beh.status = WEXITSTATUS(stav);
    return beh;
}
