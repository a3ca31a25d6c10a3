// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark: runs the program and its floors (bench-startup, bench-chain
// and bench-floor, beside this one; the start-up instructions under valgrind)
// and prints one table, ending with machine-readable lines.
//   bench [--runs N] [--passes N] [--no-callgrind]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the sibling programs one at a time, reads the lines they print and reduces them to medians,
// worst cases and ratios against the floors. Each measurement goes through run, which blocks until
// the child has ended and stops the whole benchmark if it failed, so the code after it works on
// the output of a successful run. main sets the directory of the siblings, measures start-up,
// instructions, chain, memory, pictures and report in that order, and prints the table only when
// all are done. A figure that was not obtained is mostly carried as NAN through the arithmetic
// into the table.
extern char **environ;

namespace {

// The directory of this executable, without a trailing slash. main must set it before the first
// call of run, which builds the paths of the siblings from it.
std::string here;

// The monotonic clock is common to all processes of the machine, so a time stamp a child takes on
// it can be compared with one taken here, and setting the wall clock does not disturb it.
long long nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The start time and the output of one finished child. The lines keep their order and their
// repeats, which the chain's many "move" lines rely on.
struct Run {
    long long started = 0;
    std::vector<std::pair<std::string, std::string>> lines; // first word, rest
    // Returns the first match only, so it suits keys printed once. A missing key gives an empty
    // string, which the callers' atof and atoll turn into 0, not into NAN.
    std::string value(const std::string &key) const
    {
        for (const auto &l : lines)
            if (l.first == key)
                return l.second;
        return {};
    }
};

// Starts a program (beside this one, or found in PATH when search is set) and
// collects its output, split into key and rest.
Run run(const std::vector<std::string> &args, bool search = false)
{
    std::vector<char *> argv;
    std::string path = search ? args[0] : here + "/" + args[0];
    argv.push_back(path.data());
    // The spawn call takes writable pointers, so the arguments are copied. The pointers are taken
    // only once the copy is complete, because growing the vector would invalidate them, and it
    // must outlive the spawn, as must path.
    std::vector<std::string> copy(args.begin() + 1, args.end());
    for (auto &a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes into the pipe; the child's error output still appears on this
    // program's own.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    Run r;
    pid_t pid;
    // Read before the spawn, so that creating the process and loading its libraries count towards
    // the start-up time.
    r.started = nowNs();
    const int failed = search ? posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ)
                              : posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    if (failed) {
        std::fprintf(stderr, "cannot start %s\n", path.c_str());
        std::exit(1);
    }
    // The parent has to give up its writing end: while it stayed open, the read loop below would
    // never see the end of the output.
    close(out[1]);
    std::string text;
    char buf[4096];
    // The pipe is emptied before the wait. In the other order a child with more output than the
    // pipe holds would block on writing while this process blocked on waiting.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    // Death by a signal counts as failure just as a non-zero exit code does, and the output
    // collected so far is shown to help find the cause.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", path.c_str(), text.c_str());
        std::exit(1);
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        // "move TForm1 TForm2 1500000" becomes the key "move" and the rest "TForm1 TForm2
        // 1500000". In a line without a space, substr with npos takes the whole line as the key,
        // and the rest is empty.
        r.lines.emplace_back(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    return r;
}

// The instructions a program beside this one runs under callgrind (after one
// run to warm the font cache), or NAN without valgrind.
double instructions(const std::vector<std::string> &args)
{
    if (std::system("valgrind --version >/dev/null 2>&1") != 0)
        return NAN;
    run(args);
    const std::string out = "callgrind." + args[0] + ".out";
    // PATH is searched for valgrind alone; the measured program is an argument to it and therefore
    // needs its directory spelled out.
    std::vector<std::string> under = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                                      "--log-file=/dev/null", here + "/" + args[0]};
    under.insert(under.end(), args.begin() + 1, args.end());
    run(under, true);
    double count = NAN;
    std::ifstream profile(out);
    // The total stands after "summary:", which is 8 characters long. If the profile cannot be read
    // or has no such line, count stays NAN.
    for (std::string line; std::getline(profile, line);)
        if (line.rfind("summary:", 0) == 0)
            count = std::atof(line.c_str() + 8);
    std::remove(out.c_str());
    return count;
}

// Takes its own copy because it sorts. An odd count gives the middle value; an even one the mean
// of the two middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The worst is the largest value, since the figures passed here are costs. The empty case is
// caught first because max_element would return the end iterator, which must not be dereferenced.
double worst(const std::vector<double> &v)
{
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

// The samples of one program over its runs. Each add appends one value to every vector, so the
// same index means the same run in all four.
struct Startup {
    std::vector<double> ms, rssKiB, hwmKiB, peakKiB;
    void add(const Run &r)
    {
        // The child prints an absolute time, not a duration. Started at 5000000000 and framed at
        // 5042000000, it took 42000000 ns, stored as 42.0 ms.
        ms.push_back((std::atoll(r.value("first-frame-ns").c_str()) - r.started) / 1e6);
        rssKiB.push_back(std::atof(r.value("rss-kib").c_str()));
        hwmKiB.push_back(std::atof(r.value("hwm-kib").c_str()));
        peakKiB.push_back(std::atof(r.value("peak-kib").c_str()));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21, passes = 50;
    bool callgrind = true;
    // An option that needs a number but comes last matches no branch and is skipped like an
    // unknown one, leaving the default in place.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--passes") && i + 1 < argc)
            passes = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-callgrind"))
            callgrind = false;
    }
    here = argv[0];
    // "build/bench" gives "build"; a name without a slash gives ".", the current directory.
    here = here.find('/') == std::string::npos ? "." : here.substr(0, here.rfind('/'));

    // The family our texts resolve to, for the text floor.
    const std::string family = run({"bench-floor", "--font"}).value("font");

    // Start-up, interleaved with the floors; the first runs warm the caches.
    const std::vector<std::vector<std::string>> programs = {{"bench-startup"},
                                                            {"bench-floor"},
                                                            {"bench-floor", "--text", family},
                                                            {"bench-floor", "--memory"},
                                                            {"bench-floor", "--menu", family},
                                                            {"bench-floor", "--menu-memory", family}};
    const int kinds = int(programs.size());
    for (int i = 0; i < 3; ++i)
        for (const auto &program : programs)
            run(program);
    std::vector<Startup> measured(kinds);
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < kinds; ++k) { // each in turn goes first
            // The starting program moves on by one each round: with six programs, round 1 runs 1,
            // 2, 3, 4, 5, 0. A slow drift of the machine is thus spread over all of them. Results
            // are filed under p, the program, not under k, its turn.
            const int p = (i + k) % kinds;
            measured[p].add(run(programs[p]));
        }
    // These names are tied to positions in the list of programs, as are the indices passed to
    // instructions below. Reordering that list means changing both.
    const Startup &ours = measured[0], &bare = measured[1], &text = measured[2], &memoryFloor = measured[3],
                  &menuFloor = measured[4], &menuMemoryFloor = measured[5];
    // NAN when switched off or without valgrind; the ratios made from it are then NAN as well. One
    // run is counted per program, with no median.
    const double oursInstructions = callgrind ? instructions(programs[0]) : NAN;
    const double textInstructions = callgrind ? instructions(programs[2]) : NAN;
    const double menuInstructions = callgrind ? instructions(programs[4]) : NAN;

    // The chain: moves, the floors between them, memory.
    const Run chain = run({"bench-chain", "--chain", std::to_string(passes)});
    // The map sorts its moves by name, so the order in which the chain first made them is kept
    // here for the table.
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> moves;
    std::vector<double> bareOpen, dialogOpen, maximisedDialogOpen;
    std::string stops;
    // With 50 passes this is "pass50", and the keys looked for below become "pass50-rss-kib" and
    // "pass50-hwm-kib".
    const std::string last = "pass" + std::to_string(passes);
    double rssStartup = NAN, rssPass1 = NAN, rssLast = NAN, hwmLast = NAN;
    for (const auto &[key, rest] : chain.lines) {
        if (key == "move") {
            // The name itself holds a space, so the split is at the last one: "TForm1 TForm2
            // 1500000" gives the name "TForm1 TForm2" and 1.5 ms.
            const std::string name = rest.substr(0, rest.rfind(' '));
            // Has to be asked before the next use of moves[name], which creates the entry;
            // afterwards no move would look new.
            if (!moves.count(name))
                order.push_back(name);
            moves[name].push_back(std::atoll(rest.substr(rest.rfind(' ') + 1).c_str()) / 1e6);
        } else if (key == "floor-ns") {
            bareOpen.push_back(std::atoll(rest.c_str()) / 1e6);
        } else if (key == "dialog-floor-ns") {
            dialogOpen.push_back(std::atoll(rest.c_str()) / 1e6);
        } else if (key == "maximised-dialog-floor-ns") {
            maximisedDialogOpen.push_back(std::atoll(rest.c_str()) / 1e6);
        } else if (key == "chain-stops") {
            stops = rest;
        } else if (key == "startup-rss-kib") {
            rssStartup = std::atof(rest.c_str());
        } else if (key == "pass1-rss-kib") {
            rssPass1 = std::atof(rest.c_str());
        } else if (key == last + "-rss-kib") {
            rssLast = std::atof(rest.c_str());
        } else if (key == last + "-hwm-kib") {
            hwmLast = std::atof(rest.c_str());
        }
    }

    // Memory in a run of its own: the chain alone, nothing else in the process.
    const Run memory = run({"bench-chain", "--memory", std::to_string(passes)});
    // The keys are those of the timed run, but in this mode the resident set comes from smaps, so
    // these figures are not to be mixed with the ones above.
    const double peakAlone = std::atof(memory.value(last + "-peak-kib").c_str());
    const double hwmAlone = std::atof(memory.value(last + "-hwm-kib").c_str());
    const double lateLibraries = std::atof(memory.value("late-libraries-kib").c_str());
    const double qtTest = std::atof(memory.value("qttest-kib").c_str());
    // Counting from the end of pass 1 leaves out what the first pass loads once and keeps; the
    // figure from start-up below includes it.
    const double growthAlone = std::atof(memory.value(last + "-rss-kib").c_str())
        - std::atof(memory.value("pass1-rss-kib").c_str());
    const double growthAloneFromStartup = std::atof(memory.value(last + "-rss-kib").c_str())
        - std::atof(memory.value("startup-rss-kib").c_str());

    const Run pictures = run({"bench-chain", "--pictures", "21"});
    std::vector<double> decode;
    for (const auto &[key, rest] : pictures.lines)
        if (key == "pictures-ns")
            decode.push_back(std::atoll(rest.c_str()) / 1e6);

    // The teacher's report over 1,000 records, from reading the folder to its window's first frame.
    std::vector<double> report;
    // Each sample is a fresh process, so nothing held in memory by one report can speed up the
    // next.
    for (int i = 0; i < 5; ++i)
        report.push_back(std::atof(run({"bench-report", "1000"}).value("report-ms").c_str()));

    const double startupRatio = median(ours.ms) / median(text.ms);
    const double startupRatioMenu = median(ours.ms) / median(menuFloor.ms);
    const double instructionsRatio = oursInstructions / textInstructions;
    const double instructionsRatioMenu = oursInstructions / menuInstructions;
    const double dialogFloorMedian = median(dialogOpen);
    std::vector<double> moveMedians;
    // Each move is reduced to its own median first, so every kind of move weighs the same in the
    // overall median, however many samples it has.
    for (const std::string &name : order)
        moveMedians.push_back(median(moves[name]));
    const double moveRatioMedian = median(moveMedians) / dialogFloorMedian;
    // The slowest kind of move by its median, not the slowest single sample, so one stray delay
    // does not decide it.
    const double moveRatioWorst = worst(moveMedians) / dialogFloorMedian;
    // Both sides of this ratio are VmHWM, and the chain's side comes from the process that also
    // opened the floor windows. The next ratio uses the separate memory run and the peak-kib
    // figures instead.
    const double peakRatio = hwmLast / median(memoryFloor.hwmKiB);
    const double peakRatioMenu = peakAlone / median(menuMemoryFloor.peakKiB);
    const double growth = rssLast - rssPass1, growthFromStartup = rssLast - rssStartup;

    std::printf("Start-up to the menu's first frame, %d runs each, interleaved\n", runs);
    std::printf("  %-40s %10s %10s %8s %s\n", "", "ours", "floor", "ratio", "goal");
    // The goals are only printed as text. No ratio is compared with its goal, and a missed one
    // does not change the exit code.
    std::printf("  %-40s %10.1f %10.1f %8.2f %s\n", "median time (ms), text floor", median(ours.ms), median(text.ms),
                startupRatio, "<= 1.10");
    std::printf("  %-40s %10.1f %10.1f %8.2f\n", "median time (ms), equal-work floor", median(ours.ms),
                median(menuFloor.ms), startupRatioMenu);
    std::printf("  %-40s %10.1f %10.1f %8.2f\n", "median time (ms), bare window", median(ours.ms), median(bare.ms),
                median(ours.ms) / median(bare.ms));
    std::printf("  %-40s %10.1f %10.1f\n", "worst time (ms), text floor", worst(ours.ms), worst(text.ms));
    std::printf("  %-40s %10.1f %10.1f %8.2f\n", "instructions (M, callgrind), text floor", oursInstructions / 1e6,
                textInstructions / 1e6, instructionsRatio);
    std::printf("  %-40s %10.1f %10.1f %8.2f %s\n", "instructions (M), equal-work floor", oursInstructions / 1e6,
                menuInstructions / 1e6, instructionsRatioMenu, "<= 1.02");
    std::printf("  (text floor: a bare window with one letter in %s; equal-work floor: the menu's\n"
                "  texts in its four variants of that family, its two buttons and its picture, in bare Qt)\n",
                family.c_str());
    std::printf("\nA move: the click that judges a right answer, its dialog painted and dismissed, to the\n"
                "next screen's first frame (%d passes; dialog floor: over a bare window, a bare message box\n"
                "painted and dismissed, then a new bare window to its first frame, between the moves)\n",
                passes);
    std::printf("  %-24s %8s %10s %10s %8s\n", "move", "samples", "median ms", "worst ms", "ratio");
    for (const std::string &name : order) {
        const std::vector<double> &v = moves[name];
        std::string shown = name;
        // Only the copy is altered, "TForm1 TForm2" into "TForm1 -> TForm2"; name itself is the
        // key of moves.
        shown.replace(shown.find(' '), 1, " -> ");
        std::printf("  %-24s %8zu %10.2f %10.2f %8.2f\n", shown.c_str(), v.size(), median(v), worst(v),
                    median(v) / dialogFloorMedian);
    }
    std::printf("  %-24s %8zu %10.2f %10.2f\n", "floor: dialog", dialogOpen.size(), dialogFloorMedian,
                worst(dialogOpen));
    std::printf("  %-24s %8zu %10.2f %10.2f\n", "floor: dialog, maximised", maximisedDialogOpen.size(),
                median(maximisedDialogOpen), worst(maximisedDialogOpen));
    std::printf("  %-24s %8zu %10.2f %10.2f\n", "floor: bare window", bareOpen.size(), median(bareOpen),
                worst(bareOpen));
    std::printf("  %-40s %10.2f %8.2f %s\n", "median move (ms), against the dialog floor", median(moveMedians),
                moveRatioMedian, "<= 1.2");
    std::printf("  %-40s %10.2f %8.2f %s\n", "worst move (ms), against the dialog floor", worst(moveMedians),
                moveRatioWorst, "<= 1.5");
    // When the chain runs through, the move seen last is the one to the completion screen, which
    // opens maximised, so it is set against the maximised floor.
    std::printf("  %-40s %10.2f %8.2f\n", "to the completion screen, maximised floor", median(moves[order.back()]),
                median(moves[order.back()]) / median(maximisedDialogOpen));
    // The moves made before the stop are still in the figures above. If several passes stopped,
    // the reason shown is that of the last.
    if (!stops.empty())
        std::printf("  the chain stops early: %s\n", stops.c_str());
    std::printf("\nMemory of one process through the chain (resident set, KiB)\n");
    std::printf("  %-40s %10.0f\n", "after start-up", rssStartup);
    std::printf("  %-40s %10.0f\n", "after pass 1", rssPass1);
    // The joined string is a temporary that lives until the end of this statement, so its c_str()
    // stays valid for the whole printf call.
    std::printf("  %-40s %10.0f\n", ("after pass " + std::to_string(passes)).c_str(), rssLast);
    std::printf("  %-40s %10.0f   goal < 512\n", ("growth, pass 1 to pass " + std::to_string(passes)).c_str(), growth);
    std::printf("  %-40s %10.0f\n", ("growth, start-up to pass " + std::to_string(passes)).c_str(), growthFromStartup);
    std::printf("  %-40s %10.0f %10.0f %8.2f\n", "peak (VmHWM, floors in the process); memory floor", hwmLast,
                median(memoryFloor.hwmKiB), peakRatio);
    std::printf("  (memory floor: a bare 1024 x 390 window, then a maximised window)\n");
    std::printf("\nMemory of the chain alone, %d passes, in a process of its own (smaps, KiB)\n", passes);
    std::printf("  %-40s %10.0f   goal < 512\n", "growth, pass 1 to the last", growthAlone);
    std::printf("  %-40s %10.0f\n", "growth, start-up to the last pass", growthAloneFromStartup);
    std::printf("  %-40s %10.0f\n", "VmHWM at the end", hwmAlone);
    std::printf("  %-40s %10.0f %10.0f %8.2f %s\n", "peak; equal-work memory floor", peakAlone,
                median(menuMemoryFloor.peakKiB), peakRatioMenu, "<= 1.15");
    std::printf("  %-40s %10.0f\n", "of it, libraries loaded after start-up", lateLibraries);
    // Shown for information; it is not taken off the peak in the next line, which subtracts only
    // the later libraries.
    std::printf("  %-40s %10.0f\n", "of it, QtTest (the bench's, not ours)", qtTest);
    std::printf("  %-40s %10.0f %10.0f %8.2f\n", "peak less the later libraries; floor", peakAlone - lateLibraries,
                median(menuMemoryFloor.peakKiB), (peakAlone - lateLibraries) / median(menuMemoryFloor.peakKiB));
    std::printf("  (equal-work memory floor: that menu, then a maximised window with a line of text;\n"
                "  the libraries loaded later are the sound's, at the first applause, which the floor has not)\n");
    std::printf("\nPictures: decoding all %s embedded pictures once with libjpeg\n",
                pictures.value("pictures").c_str());
    std::printf("  %-40s %10.2f\n", "median time (ms)", median(decode));
    std::printf("\nThe teacher's report over 1,000 records, reading the folder to the window's first frame, 5 runs\n");
    std::printf("  %-40s %10.1f   goal < 1000\n", "median time (ms)", median(report));
    std::printf("  %-40s %10.1f\n", "worst time (ms)", worst(report));
    // From here each line is a key, a space and a number, the same form run splits. The values are
    // those of the table, so both always agree.
    std::printf("\nstartup-ratio-text-floor %.2f\n", startupRatio);
    std::printf("startup-ratio-equal-work-floor %.2f\n", startupRatioMenu);
    std::printf("startup-instructions-ratio-text-floor %.2f\n", instructionsRatio);
    // Three decimals, because at two 1.016 and 1.024 would both print as 1.02, the goal of this
    // ratio.
    std::printf("startup-instructions-ratio-equal-work-floor %.3f\n", instructionsRatioMenu);
    std::printf("move-ratio-dialog-floor-median %.2f\n", moveRatioMedian);
    std::printf("move-ratio-dialog-floor-worst %.2f\n", moveRatioWorst);
    std::printf("move-ratio-completion-maximised-floor %.2f\n",
                median(moves[order.back()]) / median(maximisedDialogOpen));
    std::printf("chain-peak-rss-ratio %.2f\n", peakRatio);
    std::printf("chain-peak-ratio-equal-work-floor %.2f\n", peakRatioMenu);
    std::printf("memory-growth-50-passes-KiB %.0f\n", growth);
    std::printf("memory-growth-from-startup-KiB %.0f\n", growthFromStartup);
    std::printf("memory-growth-alone-KiB %.0f\n", growthAlone);
    std::printf("report-1000-records-ms %.1f\n", median(report));
    return 0;
}
