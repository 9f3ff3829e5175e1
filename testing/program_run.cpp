#include "program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

Beh spust_program(const std::string& program, const std::string& adresar,
                  const std::vector<std::string>& argumenty, const char* presmerovani)
{
    int roura[2];
    if (pipe(roura) != 0)
        throw std::runtime_error("pipe failed");

    pid_t potomek = fork();
    if (potomek < 0)
        throw std::runtime_error("fork failed");
    if (potomek == 0) {
        close(roura[0]);
        int cil = roura[1];
        if (presmerovani != nullptr)
            cil = open(presmerovani, O_WRONLY);
        if (cil < 0 || dup2(cil, STDOUT_FILENO) < 0 || chdir(adresar.c_str()) != 0)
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
    Beh beh;
    char blok[65536];
    for (;;) {
        ssize_t precteno = read(roura[0], blok, sizeof blok);
        if (precteno > 0)
            beh.vystup.append(blok, static_cast<size_t>(precteno));
        else if (precteno == 0 || errno != EINTR)
            break;
    }
    close(roura[0]);

    int stav = 0;
    while (waitpid(potomek, &stav, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    }
    if (WIFEXITED(stav))
        beh.status = WEXITSTATUS(stav);
    return beh;
}
