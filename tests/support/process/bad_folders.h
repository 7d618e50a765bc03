// Ways in which this process cannot write, for as long as they exist.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace shelvora {

/// No file can grow.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit none{0, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

 private:
  rlimit _usual{};
};

/// Each write to the standard error stream fails, as that of a log file on a full disk does.
class FullErrorStream {
 public:
  FullErrorStream() : _usual(dup(STDERR_FILENO)) {
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDERR_FILENO);
    close(full);
  }
  ~FullErrorStream() {
    std::fflush(stderr);
    dup2(_usual, STDERR_FILENO);
    close(_usual);
  }
  FullErrorStream(const FullErrorStream&) = delete;
  FullErrorStream& operator=(const FullErrorStream&) = delete;

 private:
  int _usual;
};

/// Neither the folder nor its files can be written, not even by the superuser.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) { SetWritable(false); }
  ~ReadOnlyFolder() { SetWritable(true); }

 private:
  void SetWritable(bool writable) const {
    namespace fs = std::filesystem;
    const fs::perm_options change = writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const auto& entry : fs::directory_iterator(_folder)) fs::permissions(entry, fs::perms::owner_write, change);
    fs::permissions(_folder, fs::perms::owner_write, change);

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, rights);
    rights[0].effective = rights[0].permitted & (writable ? ~0u : ~CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, rights);
  }

  std::filesystem::path _folder;
};

}  // namespace shelvora
