/*
 * Answers from one background thread that polls the listening socket and a wake pipe together. The
 * constructor listens before it starts the thread, so a URL works as soon as the object exists.
 * The destructor writes to the pipe, joins the thread and then closes the descriptors. The thread
 * alone uses held_ while it runs and the destructor reads it only after the join, so no lock is
 * needed.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 and an ephemeral port, one connection at a time, for client tests.
// Paths: /ok (200 "hello"), /error (500 "boom"), /big (200, 64 KiB with a length), /big-unsized (the
// same without one), /hang (read, never answered until the server stops); anything else 404.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still zero here, so bind lets the system choose one and getsockname writes
        // the choice back into address.
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listen_, 16) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size) != 0 || ::pipe(wake_) != 0)
            std::abort();
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~LoopbackHttpServer() {
        char stop = 1;
        if (::write(wake_[1], &stop, 1) != 1) std::abort();
        thread_.join();
        // Held connections stay open until now, so a hanging client sees no end of stream earlier.
        for (int fd : held_) ::close(fd);
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Limits each wait for more bytes, not the request as a whole.
    static constexpr int kReadTimeoutMs = 5000;

    void Run() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            // Checked before the listening socket, so a stop wins over a client that is waiting to
            // be accepted.
            if (fds[1].revents) return;
            int connection = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) Serve(connection);
        }
    }

    void Serve(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd fd{connection, POLLIN, 0};
            if (::poll(&fd, 1, kReadTimeoutMs) <= 0) break;
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // In "GET /ok HTTP/1.1" the first space is at 3, so start is 4 and the path is the 3
        // characters up to the space at 7. Without a space npos + 1 wraps to 0, the whole text
        // becomes the path and gets a 404.
        std::size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        if (path == "/hang") {
            held_.push_back(connection);
            return;
        }
        std::string response;
        if (path == "/ok")
            response = Answer(200, "hello", true);
        else if (path == "/error")
            response = Answer(500, "boom", true);
        else if (path == "/big")
            response = Answer(200, std::string(64 * 1024, 'x'), true);
        else if (path == "/big-unsized")
            response = Answer(200, std::string(64 * 1024, 'x'), false);
        else
            response = Answer(404, "", true);
        for (std::size_t sent = 0; sent < response.size();) {
            // A send may take only part of the data, so the loop resumes at sent. MSG_NOSIGNAL
            // makes a closed peer an error return instead of a SIGPIPE that would end the test
            // process.
            ssize_t n = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;  // the client gave up (a size cap), which is fine
            sent += static_cast<std::size_t>(n);
        }
        ::close(connection);
    }

    static std::string Answer(int status, const std::string& body, bool withLength) {
        std::string head = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n";
        // Without a length, closing the connection is what marks the end of the body.
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::vector<int> held_;
    std::thread thread_;
};
