// Runs a command a number of times in a directory, after one warm-up run,
// with its output discarded, and prints the median wall time in seconds and
// the largest peak resident memory of any run in KiB. With --remove, FILE
// in DIRECTORY is removed before every run, outside the timed part, so that
// a run does not pay for the file system's work on the previous output.
//
//   measure RUNS DIRECTORY [--remove FILE] COMMAND [ARGUMENT...]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One run: wall seconds, and the peak resident memory in KiB.
bool spust(char** prikaz, const char* adresar, double& sekundy, long& pamet)
{
    const auto zacatek = std::chrono::steady_clock::now();
    pid_t potomek = fork();
    if (potomek == 0) {
        int nic = open("/dev/null", O_WRONLY);
        if (nic < 0 || dup2(nic, STDOUT_FILENO) < 0 || chdir(adresar) != 0)
            _exit(127);
        execv(prikaz[0], prikaz);
        _exit(127);
    }
    int stav = 0;
    struct rusage vyuziti {};
    if (potomek < 0 || wait4(potomek, &stav, 0, &vyuziti) < 0)
        return false;
    sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
    pamet = vyuziti.ru_maxrss;
    return WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool odstranit = argc >= 6 && std::strcmp(argv[3], "--remove") == 0;
    const int prvni = odstranit ? 5 : 3;
    if (argc <= prvni) {
        std::fprintf(stderr,
                     "usage: measure RUNS DIRECTORY [--remove FILE] COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const int behu = std::atoi(argv[1]);
    const std::string odstranovany = odstranit ? std::string(argv[2]) + "/" + argv[4] : "";
    std::vector<double> casy;
    long nejvic_pameti = 0;
    for (int beh = 0; beh <= behu; ++beh) {
        double sekundy = 0;
        long pamet = 0;
        if (odstranit)
            unlink(odstranovany.c_str());
        if (!spust(argv + prvni, argv[2], sekundy, pamet)) {
            std::fprintf(stderr, "measure: %s failed\n", argv[prvni]);
            return 1;
        }
        nejvic_pameti = std::max(nejvic_pameti, pamet);
        if (beh > 0)  // the first run only warms the caches
            casy.push_back(sekundy);
    }
    std::sort(casy.begin(), casy.end());
    std::printf("%.6f %ld\n", casy[casy.size() / 2], nejvic_pameti);
    return 0;
}
