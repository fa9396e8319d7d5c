// SPDX-License-Identifier: MIT
// A file read on a thread of its own, so that a read that blocks (a named pipe
// with no writer) fails the test that waits for it instead of hanging it.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <unistd.h>

class ReadOnThread {
public:
    // Runs read, which reads the file at path, at once.
    ReadOnThread(const QString &path, std::function<void()> read)
        : path(path), read(std::move(read)), thread([this] {
              this->read();
              done = true;
          })
    {
    }
    // Should the read still be blocked, a writer opened and closed on the path
    // lets a pipe's open return and its read see the end; then the thread is
    // joined.
    ~ReadOnThread()
    {
        while (!done) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                break;
            }
            std::this_thread::yield();
        }
        thread.join();
    }
    ReadOnThread(const ReadOnThread &) = delete;
    ReadOnThread &operator=(const ReadOnThread &) = delete;

    std::atomic<bool> done = false;

private:
    const QString path;
    const std::function<void()> read;
    std::thread thread;
};
