// Runs the built solva_cli binary as a child process against a simulated
// chip state file and collects its exit status and standard output.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "chipsim/state_file.h"
#include "cli_test_support.h"

extern char** environ;

namespace cli_test {

struct CliRun {
  int status = -1;  // the process's exit status
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs solva_cli with arguments, SOLVA_HID_SIM = stateFile and a settings
// file that does not exist, so that no developer's settings leak in.
inline CliRun runCli(const ScratchDir& dir, const std::string& stateFile,
                     const std::vector<std::string>& arguments) {
  const std::string outPath = dir.file("stdout.txt");
  const std::string errPath = dir.file("stderr.txt");
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SOLVA_HID_SIM=", 0) != 0 && entry.rfind("SOLVA_SETTINGS=", 0) != 0) env.push_back(entry);
  }
  env.push_back("SOLVA_HID_SIM=" + stateFile);
  env.push_back("SOLVA_SETTINGS=" + dir.file("no-such-settings.conf"));

  std::vector<std::string> args{SOLVA_CLI_PATH};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CliRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, SOLVA_CLI_PATH, &actions, nullptr, argv.data(), envp.data()) == 0) {
    int wstatus = 0;
    if (::waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  return run;
}

// The state file as the simulation left it.
inline chipsim::State readState(const std::string& stateFile) {
  const chipsim::ParsedState parsed = chipsim::parseStateText(readFile(stateFile));
  if (!parsed.errors.empty()) ADD_FAILURE() << "state file malformed: " << parsed.errors.front();
  return parsed.state;
}

}  // namespace cli_test
