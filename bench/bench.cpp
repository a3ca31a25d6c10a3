// The benchmark: runs the program and its floors (bench-startup, bench-chain
// and bench-floor, beside this one) and prints one table, ending with machine-readable lines.
//   bench [--runs N] [--passes N]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::string here;

long long nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Run {
    long long started = 0;
    std::vector<std::pair<std::string, std::string>> lines; // first word, rest
    std::string value(const std::string &key) const
    {
        for (const auto &l : lines)
            if (l.first == key)
                return l.second;
        return {};
    }
};

// Starts a program beside this one and collects its output, split into key and rest.
Run run(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    std::string path = here + "/" + args[0];
    argv.push_back(path.data());
    std::vector<std::string> copy(args.begin() + 1, args.end());
    for (auto &a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    Run r;
    pid_t pid;
    r.started = nowNs();
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", path.c_str());
        std::exit(1);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", path.c_str(), text.c_str());
        std::exit(1);
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        r.lines.emplace_back(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    return r;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

struct Startup {
    std::vector<double> ms, rssKiB, hwmKiB;
    void add(const Run &r)
    {
        ms.push_back((std::atoll(r.value("first-frame-ns").c_str()) - r.started) / 1e6);
        rssKiB.push_back(std::atof(r.value("rss-kib").c_str()));
        hwmKiB.push_back(std::atof(r.value("hwm-kib").c_str()));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21, passes = 50;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--passes"))
            passes = std::atoi(argv[i + 1]);
    }
    here = argv[0];
    here = here.find('/') == std::string::npos ? "." : here.substr(0, here.rfind('/'));

    // Start-up, interleaved with the floor; the first runs warm the caches.
    const char *const programs[3] = {"bench-startup", "bench-floor", "bench-floortext"};
    for (int i = 0; i < 3; ++i)
        for (const char *program : programs)
            run({program});
    Startup measured[3];
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 3; ++k) { // each in turn goes first
            const int p = (i + k) % 3;
            measured[p].add(run({programs[p]}));
        }
    const Startup &ours = measured[0], &floor = measured[1], &floorText = measured[2];

    // The chain: moves, bare windows between them, memory.
    const Run chain = run({"bench-chain", "--chain", std::to_string(passes)});
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> moves;
    std::vector<double> floorOpen, dialogFloor;
    std::string stops;
    double rssStartup = NAN, rssPass1 = NAN, rssLast = NAN, hwmLast = NAN;
    for (const auto &[key, rest] : chain.lines) {
        if (key == "move") {
            const std::string name = rest.substr(0, rest.rfind(' '));
            if (!moves.count(name))
                order.push_back(name);
            moves[name].push_back(std::atoll(rest.substr(rest.rfind(' ') + 1).c_str()) / 1e6);
        } else if (key == "floor-ns") {
            floorOpen.push_back(std::atoll(rest.c_str()) / 1e6);
        } else if (key == "dialog-floor-ns") {
            dialogFloor.push_back(std::atoll(rest.c_str()) / 1e6);
        } else if (key == "chain-stops") {
            stops = rest;
        } else if (key == "startup-rss-kib") {
            rssStartup = std::atof(rest.c_str());
        } else if (key == "pass1-rss-kib") {
            rssPass1 = std::atof(rest.c_str());
        } else if (key == "pass" + std::to_string(passes) + "-rss-kib") {
            rssLast = std::atof(rest.c_str());
        } else if (key == "pass" + std::to_string(passes) + "-hwm-kib") {
            hwmLast = std::atof(rest.c_str());
        }
    }

    const Run pictures = run({"bench-chain", "--pictures", "21"});
    std::vector<double> decode;
    for (const auto &[key, rest] : pictures.lines)
        if (key == "pictures-ns")
            decode.push_back(std::atoll(rest.c_str()) / 1e6);

    const double startupRatio = median(ours.ms) / median(floor.ms);
    const double rssRatio = median(ours.hwmKiB) / median(floor.hwmKiB);
    const double floorOpenMedian = median(floorOpen);
    double worstOpenRatio = 0;

    std::printf("Start-up to the menu's first frame, %d runs each, interleaved\n", runs);
    std::printf("  %-34s %10s %10s %8s %s\n", "", "ours", "floor", "ratio", "goal");
    std::printf("  %-34s %10.1f %10.1f %8.2f %s\n", "median time (ms)", median(ours.ms), median(floor.ms),
                startupRatio, "<= 1.5");
    std::printf("  %-34s %10.1f %10.1f\n", "worst time (ms)", worst(ours.ms), worst(floor.ms));
    std::printf("  %-34s %10s %10.1f %8.2f   (the floor with one letter of text)\n", "median time (ms), text floor", "",
                median(floorText.ms), median(ours.ms) / median(floorText.ms));
    std::printf("  %-34s %10.0f %10.0f %8.2f %s\n", "peak resident set (KiB)", median(ours.hwmKiB),
                median(floor.hwmKiB), rssRatio, "<= 1.3");
    std::printf("\nOpening a screen: the click that judges a right answer to the next screen's first frame\n");
    std::printf("(%d passes; floor: a bare new window to its first frame, between the moves)\n", passes);
    std::printf("  %-24s %8s %10s %10s %8s %s\n", "move", "samples", "median ms", "worst ms", "ratio", "goal");
    for (const std::string &name : order) {
        const std::vector<double> &v = moves[name];
        const double ratio = median(v) / floorOpenMedian;
        worstOpenRatio = std::max(worstOpenRatio, ratio);
        std::string shown = name;
        shown.replace(shown.find(' '), 1, " -> ");
        std::printf("  %-24s %8zu %10.2f %10.2f %8.2f %s\n", shown.c_str(), v.size(), median(v), worst(v), ratio,
                    "<= 1.5");
    }
    std::printf("  %-24s %8zu %10.2f %10.2f\n", "floor: bare window", floorOpen.size(), floorOpenMedian,
                worst(floorOpen));
    std::printf("  %-24s %8zu %10.2f %10.2f   (a bare message box dismissed, then a bare window)\n",
                "dialog, bare window", dialogFloor.size(), median(dialogFloor), worst(dialogFloor));
    if (!stops.empty())
        std::printf("  the chain stops early: %s\n", stops.c_str());
    std::printf("\nMemory of one process through the chain (resident set, KiB)\n");
    std::printf("  %-34s %10.0f\n", "after start-up", rssStartup);
    std::printf("  %-34s %10.0f\n", "after pass 1", rssPass1);
    std::printf("  %-34s %10.0f\n", ("after pass " + std::to_string(passes)).c_str(), rssLast);
    std::printf("  %-34s %10.0f   goal < 2048\n", ("growth, pass 1 to pass " + std::to_string(passes)).c_str(),
                rssLast - rssPass1);
    std::printf("  %-34s %10.0f\n", "peak resident set", hwmLast);
    std::printf("\nPictures: decoding all %s embedded pictures once with libjpeg\n", pictures.value("pictures").c_str());
    std::printf("  %-34s %10.2f\n", "median time (ms)", median(decode));
    std::printf("\nstartup-ratio %.2f\n", startupRatio);
    std::printf("open-screen-ratio-worst %.2f\n", worstOpenRatio);
    std::printf("memory-growth-50-passes-KiB %.0f\n", rssLast - rssPass1);
    std::printf("startup-rss-ratio %.2f\n", rssRatio);
    return 0;
}
