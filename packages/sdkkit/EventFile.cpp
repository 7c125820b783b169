#include "sdkkit/EventFile.h"

#include "core/Log.h"

namespace vigil::sdk {

void EventFile::append(const std::string& jsonLine) {
  if (!out_.is_open()) out_.open(path_, std::ios::app);
  out_ << jsonLine << '\n';
  out_.flush();
  if (!out_ && !failed_) {
    failed_ = true;
    Log::error("cannot write events to " + path_.string());
  }
  // Try again with the next event: the folder may come back.
  if (!out_) out_ = std::ofstream();
}

}  // namespace vigil::sdk
