/*
 * Answers each platform call from scripted state: message boxes and print take the front of one
 * answer queue, file dialogs the front of another, and each has a default when its queue is empty.
 * Every dialog, print, guide or help request is also appended to a log that a test reads back. The
 * clock and the random source follow set values, and the current folder is kept in the object, not
 * the process.
 */
#include "toolkit/scripted_platform.h"

#include <filesystem>
#include <system_error>

namespace orv {

std::vector<ShownMessage> ScriptedPlatform::takeMessages() {
  std::vector<ShownMessage> out;
  // Swapping hands back the log and leaves it empty, so the next take returns only newer messages.
  out.swap(messages_);
  return out;
}

MsgResult ScriptedPlatform::messageBox(const std::string& text, const std::string& title,
                                       MsgButtons buttons, bool) {
  MsgResult r = buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                                   : MsgResult::Ok;
  if (!answers_.empty()) {
    r = answers_.front();
    answers_.pop_front();
  }
  messages_.push_back({title, text, buttons, r});
  return r;
}

PrintResult ScriptedPlatform::print(const std::string& title) {
  MsgResult r = MsgResult::Ok;
  if (!answers_.empty()) {
    r = answers_.front();
    answers_.pop_front();
  }
  // Cancel or No cancels before printFails_ is looked at, so a cancelled dialog is never reported
  // as failed.
  const PrintResult esito = r == MsgResult::Cancel || r == MsgResult::No ? PrintResult::Cancelled
                            : printFails_                                ? PrintResult::Failed
                                                                         : PrintResult::Printed;
  prints_.push_back({title, esito});
  return esito;
}

std::optional<std::string> ScriptedPlatform::nextFile(const std::string& kind,
                                                      const FileDialog& d) {
  fileDialogs_.push_back(kind + " " + d.title);
  fileDialogDetails_.push_back(d);
  // The dialog is logged even when no file is queued; an empty queue then counts as a cancel.
  if (files_.empty()) return std::nullopt;
  auto f = files_.front();
  files_.pop_front();
  return f;
}

std::optional<std::string> ScriptedPlatform::openFileDialog(const FileDialog& d) {
  return nextFile("apri", d);
}

std::optional<std::string> ScriptedPlatform::saveFileDialog(const FileDialog& d) {
  return nextFile("salva", d);
}

double ScriptedPlatform::secondsSinceMidnight() {
  // The reading before the step is returned: with step 5 from 36000 the readings are 36000, 36005,
  // 36010; one subtraction brings it back past midnight.
  double now = clock_;
  clock_ += clockStep_;
  if (clock_ >= 86400.0) clock_ -= 86400.0;
  return now;
}

double ScriptedPlatform::random() {
  // 53 random bits give a uniform double in [0, 1).
  return static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
}

std::string ScriptedPlatform::currentFolder() {
  // Until a setCurrentFolder succeeds the process's folder is reported, or an empty string when it
  // cannot be read.
  if (folderSet_) return folder_;
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

bool ScriptedPlatform::setCurrentFolder(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(folder, ec);
  // A path that fails to resolve or is not a directory leaves the stored folder as it was.
  if (ec || !std::filesystem::is_directory(p, ec)) return false;
  folder_ = p.lexically_normal().string();
  folderSet_ = true;
  return true;
}

bool ScriptedPlatform::showGuide(const std::string& firstPage) {
  commands_.push_back("guida " + firstPage);
  return guideInstalled_;
}

bool ScriptedPlatform::showHelp(const std::string& helpFile) {
  commands_.push_back("help " + helpFile);
  // Help is logged but always reported as not shown.
  return false;
}

std::optional<Immagine> ScriptedPlatform::picture(const std::string& name) {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return std::nullopt;
  return it->second;
}

}  // namespace orv
