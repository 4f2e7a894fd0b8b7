// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A TCP listener on the loopback interface that counts the connections made to it, for tests
// that prove a program part opens none.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace karteo::testing {

class LocalListener {
 public:
  LocalListener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::listen(socket_, 64) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~LocalListener() {
    if (socket_ >= 0) ::close(socket_);
  }
  LocalListener(const LocalListener&) = delete;
  LocalListener& operator=(const LocalListener&) = delete;

  // 0 when the listener could not be set up.
  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
  }
  // The connections made so far (the kernel completes them without an accept).
  int Connections() {
    for (int client = ::accept(socket_, nullptr, nullptr); client >= 0;
         client = ::accept(socket_, nullptr, nullptr)) {
      ::close(client);
      ++accepted_;
    }
    return accepted_;
  }

 private:
  int socket_ = -1;
  int port_ = 0;
  int accepted_ = 0;
};

}  // namespace karteo::testing
