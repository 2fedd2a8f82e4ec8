// A Platform without a display: answers come from queues, the clock is fixed unless advanced,
// random draws come from a seeded generator. Tests and the batch tool use it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/platform.h"

namespace orv {

struct ShownMessage {
  std::string title;
  std::string text;
  MsgButtons buttons;
  MsgResult answer;
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(std::uint64_t seed = 1) : seed_(seed), rng_(seed) {}

  // Queued answers; when the queue is empty a message box answers with its first button
  // (OK or Yes) and a file dialog is cancelled.
  void queueAnswer(MsgResult r) { answers_.push_back(r); }
  void queueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  bool answersPending() const { return !answers_.empty() || !files_.empty(); }

  // Everything shown since the last take.
  std::vector<ShownMessage> takeMessages();
  const std::vector<ShownMessage>& messages() const { return messages_; }
  int beeps() const { return beeps_; }
  int eventPumps() const { return eventPumps_; }
  const std::vector<std::string>& commands() const { return commands_; }
  const std::vector<std::string>& fileDialogs() const { return fileDialogs_; }
  // Each file dialog shown, whole (title, filter, folder, proposed name), in order.
  const std::vector<FileDialog>& fileDialogDetails() const { return fileDialogDetails_; }

  void setClock(double seconds) { clock_ = seconds; }
  // The clock counts from midnight, and starts again there.
  void advanceClock(double seconds) {
    clock_ += seconds;
    while (clock_ >= 86400.0) clock_ -= 86400.0;
  }
  // Each reading of the clock moves it on by this much (0: a fixed clock).
  void setClockStep(double seconds) { clockStep_ = seconds; }

  MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                       bool informationIcon) override;
  std::optional<std::string> openFileDialog(const FileDialog& d) override;
  std::optional<std::string> saveFileDialog(const FileDialog& d) override;
  // The print dialog takes the next queued answer as a message box does: OK or Yes prints, Cancel
  // or No cancels; without one it prints. setPrintFails makes every page printed fail.
  PrintResult print(const std::string& title) override;
  // Every print dialog shown, in order: the document's title and what came of it.
  struct ShownPrint {
    std::string title;
    PrintResult result;
  };
  const std::vector<ShownPrint>& prints() const { return prints_; }
  void setPrintFails(bool fails) { printFails_ = fails; }
  void beep() override { ++beeps_; }
  void processEvents() override {
    ++eventPumps_;
    // Once: what the player does while a long procedure lets events through.
    if (auto e = std::exchange(onEvents, nullptr)) e();
  }
  // Run by the next processEvents(), as an event that was waiting in the queue.
  std::function<void()> onEvents;
  void repaintNow() override {}
  double secondsSinceMidnight() override;
  // Each call starts a sequence of its own, as a seed from the clock would, and yet the same
  // sequences in every run with the same seed.
  void randomize() override { rng_.seed(seed_ + 0x9E3779B97F4A7C15u * ++semine_); }
  double random() override;
  // The current folder is the platform's own, starting at the process's: changing it moves no
  // other part of the process.
  std::string currentFolder() override;
  bool setCurrentFolder(const std::string& folder) override;
  bool showGuide(const std::string& firstPage) override;
  bool showHelp(const std::string& helpFile) override;
  std::optional<Immagine> picture(const std::string& name) override;
  // The picture `picture(name)` gives from now on.
  void setPicture(const std::string& name, Immagine figura) { pictures_[name] = std::move(figura); }
  // Whether the complete guide is installed, from now on (at first it is not: the batch tool
  // has no help pages).
  void setGuideInstalled(bool installed) { guideInstalled_ = installed; }
  bool guideInstalled() const { return guideInstalled_; }

 private:
  std::optional<std::string> nextFile(const std::string& kind, const FileDialog& d);

  std::uint64_t seed_;
  std::uint64_t semine_ = 0;
  std::mt19937_64 rng_;
  std::deque<MsgResult> answers_;
  std::deque<std::optional<std::string>> files_;
  std::vector<ShownMessage> messages_;
  std::vector<std::string> commands_;
  std::vector<std::string> fileDialogs_;
  std::vector<FileDialog> fileDialogDetails_;
  int beeps_ = 0;
  std::vector<ShownPrint> prints_;
  bool printFails_ = false;
  int eventPumps_ = 0;
  double clock_ = 36000.0;
  std::string folder_;
  bool folderSet_ = false;
  double clockStep_ = 0.0;
  std::map<std::string, Immagine> pictures_;
  bool guideInstalled_ = false;
};

}  // namespace orv
