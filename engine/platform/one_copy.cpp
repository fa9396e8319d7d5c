// SPDX-License-Identifier: MIT
#include "engine/platform/one_copy.h"

#include "engine/base/quiz_texts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

// Off unless asked for (QT_LOGGING_RULES="quellorn.onecopy.info=true"): when
// this copy became the running one, and each path handed over to it.
Q_LOGGING_CATEGORY(lcOneCopy, "quellorn.onecopy", QtWarningMsg)

namespace {

// A path is far shorter; a longer message is no path and is dropped unread.
constexpr quint32 kMaxMessageBytes = 64 * 1024;
// Clients read at once; past this many the one waiting longest is dropped,
// so silent ones cannot keep a real start out.
constexpr size_t kMaxClients = 16;
// How long the running copy waits for each client's whole message. A start
// sends its message as soon as it is connected.
constexpr std::chrono::milliseconds kClientPatience = 2s;
constexpr char kTaken = 'k';

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The socket's address; false when the path does not fit in one.
bool SocketAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

enum class Delivery {
    Taken,      // the running copy answered
    NoListener, // nobody listens (yet): the lock holder is starting, or gone
    NoAnswer,   // a listener that took no message or gave no answer in time
};

Delivery HandOver(const QString &socketPath, const QString &path, const QDeadlineTimer &deadline)
{
    sockaddr_un address;
    if (!SocketAddress(socketPath, &address))
        return Delivery::NoListener;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Delivery::NoAnswer;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    // Blocking calls, each bounded by what is left of the patience: connect
    // and send by the send time-out, the answer by the receive time-out.
    const qint64 left = qMax<qint64>(1, deadline.remainingTime());
    const timeval limit{time_t(left / 1000), suseconds_t(left % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return errno == ENOENT || errno == ECONNREFUSED || errno == EAGAIN || errno == EINTR ? Delivery::NoListener
                                                                                             : Delivery::NoAnswer;
    const QByteArray utf8 = path.toUtf8();
    QByteArray message(4, '\0');
    qToBigEndian<quint32>(quint32(utf8.size()), message.data());
    message += utf8;
    for (qsizetype sent = 0; sent < message.size();) {
        // MSG_NOSIGNAL: a listener that went away is an error here, not SIGPIPE.
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Delivery::NoAnswer;
        sent += n;
    }
    char answer = 0;
    ssize_t got;
    do
        got = ::recv(fd, &answer, 1, 0);
    while (got < 0 && errno == EINTR);
    return got == 1 && answer == kTaken ? Delivery::Taken : Delivery::NoAnswer;
}

// The folder exists (made when missing), is no symbolic link, is the user's
// own and is closed to everybody else. Anything else at that name may be
// another user's doing and is left alone.
bool PrivateFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

} // namespace

struct OneCopy::Client {
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QTimer *deadline = nullptr; // a child of the notifier
    QByteArray bytes;
};

OneCopy::OneCopy(const QString &folder) : folder(folder) {}

OneCopy::~OneCopy()
{
    for (const std::unique_ptr<Client> &client : clients) {
        delete client->notifier;
        ::close(client->fd);
    }
    if (listener >= 0) {
        delete listenerNotifier;
        ::close(listener);
        // Before the lock goes: a copy that takes it next finds no old socket.
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    if (lock >= 0)
        ::close(lock);
}

QString OneCopy::socketPath() const
{
    return QDir(folder).filePath(QStringLiteral("quellorn.socket"));
}

OneCopy::Start OneCopy::claimOrHandOver(const QString &path, std::chrono::milliseconds patience, QString *problem)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        const QString lockPath = QDir(folder).filePath(QStringLiteral("quellorn.lock"));
        if (lock < 0)
            lock = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0)
            return listen(problem) ? Start::Running : Start::Unguarded;
        if (lock < 0 || errno != EWOULDBLOCK) {
            *problem = QuizTexts::tr("QuellOrn could not make its lock file %1.").arg(Shown(lockPath));
            return Start::Unguarded;
        }
        const Delivery delivery = HandOver(socketPath(), path, deadline);
        if (delivery == Delivery::Taken)
            return Start::HandedOver;
        if (delivery == Delivery::NoAnswer || deadline.hasExpired()) {
            *problem = QuizTexts::tr("QuellOrn is already running, but it does not answer.");
            return Start::Failed;
        }
        // The copy holding the lock is between taking it and listening.
        QThread::msleep(10);
    }
}

void OneCopy::onHandedOver(std::function<void(const QString &)> receiver)
{
    receive = std::move(receiver);
}

bool OneCopy::listen(QString *problem)
{
    const QString name = socketPath();
    sockaddr_un address;
    bool listening = SocketAddress(name, &address);
    if (listening) {
        // Left by a copy that crashed: the lock says nobody listens on it.
        ::unlink(address.sun_path);
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        listening = listener >= 0 && ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                    && ::listen(listener, int(kMaxClients)) == 0;
    }
    if (!listening) {
        *problem = QuizTexts::tr("QuellOrn could not listen on %1: %2").arg(Shown(name), qt_error_string(errno));
        if (listener >= 0)
            ::close(listener);
        listener = -1;
        // The lock is kept: a later start finds this copy running and does
        // not run beside it.
        return false;
    }
    listenerNotifier = new QSocketNotifier(listener, QSocketNotifier::Read);
    QObject::connect(listenerNotifier, &QSocketNotifier::activated, [this] { acceptWaiting(); });
    qCInfo(lcOneCopy, "listening: %ls", qUtf16Printable(name));
    return true;
}

void OneCopy::acceptWaiting()
{
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // none left waiting
        }
        if (clients.size() >= kMaxClients)
            drop(*clients.front());
        auto client = std::make_unique<Client>();
        Client *reading = client.get();
        reading->fd = fd;
        reading->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(reading->notifier, &QSocketNotifier::activated, [this, reading] { readFrom(*reading); });
        reading->deadline = new QTimer(reading->notifier);
        reading->deadline->setSingleShot(true);
        QObject::connect(reading->deadline, &QTimer::timeout, [this, reading] {
            // A loop held up elsewhere may see the time-out before the
            // message that came in time: what is there is read first.
            readFrom(*reading);
            if (std::any_of(clients.begin(), clients.end(),
                            [reading](const std::unique_ptr<Client> &each) { return each.get() == reading; }))
                drop(*reading);
        });
        reading->deadline->start(kClientPatience);
        clients.push_back(std::move(client));
    }
}

// Reads what the client has sent so far, never waiting for more.
void OneCopy::readFrom(Client &client)
{
    for (;;) {
        char piece[4096];
        const ssize_t got = ::recv(client.fd, piece, sizeof piece, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0) { // gone before its message was whole
            drop(client);
            return;
        }
        client.bytes.append(piece, got);
        if (client.bytes.size() < 4)
            continue;
        const quint32 length = qFromBigEndian<quint32>(client.bytes.constData());
        if (length > kMaxMessageBytes) {
            drop(client);
            return;
        }
        if (client.bytes.size() - 4 < qsizetype(length))
            continue;
        const QString path = QString::fromUtf8(client.bytes.mid(4, length));
        ::send(client.fd, &kTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        drop(client);
        qCInfo(lcOneCopy, "handed-over: \"%ls\"", qUtf16Printable(path));
        // Last: the receiver may open a window of its own and run the event
        // loop meanwhile.
        if (receive)
            receive(path);
        return;
    }
}

void OneCopy::drop(Client &client)
{
    client.deadline->stop();
    client.notifier->setEnabled(false);
    // Its own signal (or its time-out's) may be running: deleted once that
    // has returned.
    client.notifier->deleteLater();
    ::close(client.fd);
    clients.remove_if([&client](const std::unique_ptr<Client> &each) { return each.get() == &client; });
}

QString OneCopyFolder(const QString &runtime, const QString &temporary, const QString &cache, QString *problem)
{
    if (PrivateFolder(runtime))
        return runtime;
    const QString shared = QDir(temporary).filePath(QStringLiteral("quellorn-%1").arg(::getuid()));
    if (PrivateFolder(shared))
        return shared;
    // Any user can make that name first. Nobody else can write into the
    // user's own cache folder; every start that finds the name taken meets
    // there.
    const QString own = cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("quellorn"));
    if (!own.isEmpty() && QDir().mkpath(cache) && PrivateFolder(own))
        return own;
    *problem = QuizTexts::tr("QuellOrn needs a folder of your own for its lock file; %1 is not.").arg(Shown(shared));
    return QString();
}

QString OneCopyFolder(QString *problem)
{
    // Not Qt's runtime location: without a usable XDG_RUNTIME_DIR it makes a
    // folder in the temporary folder itself, follows a symbolic link there,
    // and warns at every start.
    return OneCopyFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(),
                         QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), problem);
}
