#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace karteo {

namespace fs = std::filesystem;

namespace {

// The path itself when it exists, else its nearest existing parent (the current directory
// for a relative path none of whose parents exist).
fs::path NearestExisting(const std::string& path) {
  std::error_code error;
  fs::path current = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), error);
  if (error) return fs::path("/");
  while (!fs::exists(current, error)) {
    if (!current.has_relative_path()) return current;
    current = current.parent_path();
  }
  return current;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Opens a new file beside target that nobody else uses; -1 when none can be created.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
  static std::atomic<unsigned> counter{0};
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = directory / ("." + target.filename().string() + ".tmp-" +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // 0666 lets the umask decide the permissions of a new file, as for any other file.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !error && fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

bool RemoveFile(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (error || !fs::exists(status) || fs::is_directory(status)) return false;
  return fs::remove(path, error) && !error;
}

bool RenameFile(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool MakeDirectory(const std::string& path) {
  std::error_code error;
  return fs::create_directory(path, error) && !error;
}

std::optional<std::uint64_t> FreeSpace(const std::string& path) {
  std::error_code error;
  const fs::space_info info = fs::space(NearestExisting(path), error);
  if (error) return std::nullopt;
  return static_cast<std::uint64_t>(info.available);
}

std::string MountPointOf(const std::string& path) {
  std::error_code error;
  fs::path current = fs::canonical(NearestExisting(path), error);
  if (error) return "/";
  struct stat info {};
  if (::stat(current.c_str(), &info) != 0) return "/";
  const dev_t device = info.st_dev;
  while (current.has_relative_path()) {
    const fs::path parent = current.parent_path();
    struct stat parentInfo {};
    if (::stat(parent.c_str(), &parentInfo) != 0 || parentInfo.st_dev != device) break;
    current = parent;
  }
  return current.string();
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  struct stat info {};
  if (::fstat(::fileno(file), &info) == 0 && info.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[65536];
  bool failed = false;
  while (true) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    bytes.append(buffer, got);
    if (got < sizeof buffer) {
      failed = std::ferror(file) != 0;
      break;
    }
  }
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::path target(path);
  // Renaming over a symbolic link would replace the link; write its target instead.
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) return false;
  }
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return false;

  fs::path temporary;
  const int descriptor = CreateTemporaryBeside(target, temporary);
  if (descriptor < 0) return false;
  bool ok = WriteAll(descriptor, bytes);
  if (ok && exists) ok = ::fchmod(descriptor, existing.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(descriptor) == 0;
  ok = ::close(descriptor) == 0 && ok;
  if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace karteo
