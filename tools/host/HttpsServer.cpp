/*
 * Serves HTTPS with libmicrohttpd, whose polling threads move bytes while a pool of workers runs
 * the responder. A request gets one Exchange, which goes through Begin when its head is in, Take
 * for the pieces of its body and Finish at its end. Finish suspends the connection, a worker fills
 * in the reply and resumes it, and Finish runs again to send it. Refusals made earlier skip the
 * worker. Memory held by forms is counted in an allowance shared by all requests, and
 * ConnectionWatch is told of each phase. Shutdown ends the workers before the server.
 */
#include "host/HttpsServer.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"
#include "engine/base/Strings.h"
#include "host/FormAllowance.h"
#include "host/Workers.h"

namespace Tessarune::Host {
namespace {

using Phase = ConnectionWatch::Phase;

// They only wait on sockets and shake hands: answering is the workers' job.
constexpr unsigned kMostPollingThreads = 8;
// Answering waits at most for the database, whose writes are short. A test host's stalls hold one each.
constexpr std::size_t kWorkers = 64;
constexpr unsigned kMostConnections = 8192;
// Holds a request's head, so it bounds its headers in count and in size; what passes it gets 431.
constexpr std::size_t kConnectionMemory = 32 << 10;
// The form parser's buffer. A larger field reaches OnFormBytes in several pieces.
constexpr std::size_t kFormPiece = 64 << 10;
constexpr std::size_t kMostFormFields = 16;
constexpr std::size_t kLongestPlainField = 4 << 10;
constexpr std::size_t kReplyPiece = 64 << 10;
// A refused body is read and dropped up to this much, so that a client that does not wait to be told can read the
// refusal; past it the connection is cut.
constexpr std::size_t kDroppedAtMost = 32 << 20;

/// One request, from its head until its reply has gone.
struct Exchange {
    // The parser is still here if the client left in the middle of its form. It points at this
    // exchange, so it goes before the fields do.
    ~Exchange() {
        if (form) MHD_destroy_post_processor(form);
        Release();
    }

    /// Gives back what the form held of the forms' shared allowance.
    void Release() {
        // Setting `held` to zero makes a second call harmless: the destructor calls this again
        // after a worker or a refusal has.
        if (held) allowance->Give(address, held);
        held = 0;
        // After this `field` points at nothing that lives, so no more of the form may be parsed.
        // Take sees to that by parsing nothing once a reply is set.
        request.fields.clear();
    }

    ConnectionWatch::Connection* connection = nullptr;
    FormAllowance* allowance = nullptr;
    /// The client's, kept for the allowance, which outlives the connection's record.
    std::string address;
    const FieldJudge* judge = nullptr;
    Request request;
    MHD_PostProcessor* form = nullptr;
    // Bytes of the body so far, those that were dropped included.
    std::size_t received = 0;
    // The sum of what the allowance was told for this form, which must be given back exactly.
    std::size_t held = 0;
    // The field now arriving, inside request.fields, or null before the first. A map's entries
    // stay in place while others are added.
    Field* field = nullptr;
    /// Set by a refusal while the form arrives, or by the responder.
    std::optional<Reply> reply;
    // Set by the worker before it resumes the connection; it tells Finish's second run from its
    // first.
    bool isAnswered = false;
    // Set once a reply has been handed to the server, so that Finish does not queue another.
    bool isQueued = false;
};

// The record that OnConnection stored when the connection started. It may be used only until the
// connection's close is reported.
ConnectionWatch::Connection& ConnectionOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return *static_cast<ConnectionWatch::Connection*>(info->socket_context);
}

/// Sends the reply from a copy that it owns, and drops the connection where the reply asks for it.
struct Outgoing {
    static ssize_t Read(void* self, std::uint64_t position, char* bytes, std::size_t most) {
        const Outgoing& outgoing = *static_cast<Outgoing*>(self);
        // An end short of the body means a cut. With a body of 100 bytes and cutAfter 40, the
        // client is promised 100, gets 40, and then loses the connection.
        if (position >= outgoing.end) {
            return outgoing.end < outgoing.body.size() ? MHD_CONTENT_READER_END_WITH_ERROR
                                                       : MHD_CONTENT_READER_END_OF_STREAM;
        }
        const std::size_t count = std::min<std::size_t>(most, outgoing.end - position);
        std::memcpy(bytes, outgoing.body.data() + position, count);
        return static_cast<ssize_t>(count);
    }
    static void Free(void* self) { delete static_cast<Outgoing*>(self); }

    std::string body;
    std::size_t end = 0;
};

MHD_Result Queue(MHD_Connection* connection, Exchange& exchange, Reply reply) {
    exchange.isQueued = true;
    const std::size_t size = reply.body.size();
    // The size was taken before the body is moved away. A cutAfter beyond the body's size changes
    // nothing, since the smaller of the two counts.
    auto* outgoing = new Outgoing{std::move(reply.body), std::min(size, reply.cutAfter.value_or(size))};
    MHD_Response* response =
        MHD_create_response_from_callback(size, kReplyPiece, &Outgoing::Read, outgoing, &Outgoing::Free);
    // Without a response nobody else would free the copy; with one, the server calls Free when it
    // lets the response go.
    if (!response) {
        Outgoing::Free(outgoing);
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // Gives up only our own reference: a queued response lives on until it is sent.
    MHD_destroy_response(response);
    return result;
}

MHD_Result AddArgument(void* request, MHD_ValueKind, const char* name, const char* value) {
    // An argument without "=" comes with a null value and is kept as empty. Of several with the
    // same name, the last one stays.
    static_cast<Request*>(request)->fields[name].value = value ? value : "";
    return MHD_YES;
}

MHD_Result OnFormBytes(void* self, MHD_ValueKind, const char* name, const char* fileName, const char*, const char*,
                       const char* bytes, std::uint64_t offset, std::size_t count) {
    Exchange& exchange = *static_cast<Exchange*>(self);
    const auto refuse = [&](Reply reply) {
        exchange.reply = std::move(reply);
        return MHD_NO;
    };
    // Offset 0 marks the start of a field. A name sent again starts over with an empty value and
    // does not count as another field, while a seventeenth name is refused.
    if (offset == 0) {
        if (!exchange.request.fields.contains(name) && exchange.request.fields.size() >= kMostFormFields) {
            return refuse({kBadRequest, "The form has too many fields"});
        }
        exchange.field = &(exchange.request.fields[name] = {.fileName = fileName ? fileName : ""});
    }
    if (!exchange.field) return refuse({kBadRequest, "The form is malformed"});
    // What the memory holds, which a growing string takes in steps ahead of its size.
    const std::size_t before = exchange.field->value.capacity();
    exchange.field->value.append(bytes, count);
    // Counts only new memory: 50 bytes added to a string with room for 1000 that holds 900 count
    // as 0, and if it has to grow to 2000, that counts as 1000.
    const std::size_t grown = exchange.field->value.capacity() - before;
    // Noted before asking, because Take counts the bytes even when it says no, and Release must
    // give back those too.
    exchange.held += grown;
    if (!exchange.allowance->Take(exchange.address, grown)) {
        return refuse({kUnavailable, "The host is busy: try again in a minute"});
    }
    // Only plain fields are bound here. A file part may grow until the form as a whole passes its
    // limit in Parts::Take.
    if (exchange.field->fileName.empty() && exchange.field->value.size() > kLongestPlainField) {
        return refuse({kTooLarge, "The form is too large"});
    }
    // Asked again for each piece, so the judge may see a value that is not complete yet.
    if (std::optional<Reply> refusal = (*exchange.judge)(exchange.request, name, *exchange.field)) {
        return refuse(std::move(*refusal));
    }
    return MHD_YES;
}

/// No name or value may hold a zero byte, so one that would is left as it was sent, and then found nowhere.
std::size_t Unescape(void*, MHD_Connection*, char* text) {
    if (std::strstr(text, "%00")) return std::strlen(text);
    return MHD_http_unescape(text);
}

// Gives a socket that is bound and listening, which the caller must close. Every failure is thrown
// as a system_error that names the address and port.
int Listen(const std::string& address, int port) {
    const auto fail = [&](int error) {
        return std::system_error(error, std::generic_category(),
                                 fmt::format("Cannot listen on {} port {}", address, port));
    };
    addrinfo wanted{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // Only the first address that the name resolves to is used.
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0 || !found) {
        throw fail(EADDRNOTAVAIL);
    }
    const Owned<addrinfo, freeaddrinfo> owner(found);
    // Several polling threads share this socket, so accepting must not block a thread when another
    // has taken the connection first.
    const int listening = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening < 0) throw fail(errno);
    const int yes = 1;
    const int no = 0;
    // Lets a restarted host have its port back while old connections still linger in the kernel.
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // "::" stands for the IPv4 addresses too.
    if (found->ai_family == AF_INET6) setsockopt(listening, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
    if (bind(listening, found->ai_addr, found->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0) {
        // Kept first, since close may change errno.
        const int error = errno;
        close(listening);
        throw fail(error);
    }
    return listening;
}

// Asks the kernel, so that port 0 gives the port that was really taken.
int PortOf(int listening) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    const auto port = address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                                    : reinterpret_cast<const sockaddr_in&>(address).sin_port;
    return ntohs(port);
}

}  // namespace

// What the server's callbacks share. They get its plain address, so it sits behind a pointer and
// must outlive the daemon.
struct HttpsServer::Parts {
    Parts(const Certificate& certificate, ConnectionLimits connectionLimits, Responder answer, FieldJudge judgeOfFields)
        : limits(connectionLimits),
          watch(connectionLimits),
          responder(std::move(answer)),
          judge(std::move(judgeOfFields)),
          certificateText(Files::Read(certificate.file)),
          keyText(Files::Read(certificate.privateKeyFile)) {
        workers.emplace(kWorkers);
    }

    // Runs on a worker. An exception that got past here would skip the resuming of the connection,
    // so it becomes a plain 500, and its text goes to the log and not to the client.
    Reply Answer(const Request& request) const {
        try {
            return responder(request);
        } catch (const std::exception& error) {
            Log::Error("[Host] A request failed: {}", error.what());
            return {kServerError, "The host could not answer"};
        }
    }

    // Runs once, with the head complete and no body read. MHD_YES without a queued reply lets the
    // body come.
    MHD_Result Begin(MHD_Connection* connection, Exchange& exchange, const char* path, std::string_view method) {
        exchange.connection = &ConnectionOf(connection);
        exchange.address = exchange.connection->address;
        watch.Reached(*exchange.connection, Phase::Body);
        const char* claimedHost = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
        // The target moves out of the connection's record, which serves the connection's next
        // request as well.
        exchange.request = {.isPost = method == MHD_HTTP_METHOD_POST,
                            .claimedHost = claimedHost ? claimedHost : "",
                            .path = path,
                            .target = std::move(exchange.connection->target)};
        // HEAD is treated as GET all the way; the server itself leaves the body out of the reply.
        if (method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD) {
            MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, AddArgument, &exchange.request);
            return MHD_YES;
        }
        if (!exchange.request.isPost)
            return Queue(connection, exchange, {kMethodNotAllowed, "Only GET and POST are answered"});

        const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
        if (!type || !ToLower(type).starts_with("multipart/form-data")) {
            return Queue(connection, exchange, {kBadRequest, "Expected a multipart form"});
        }
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        // A missing or unreadable length counts as 0 and passes here; Take still counts what
        // really arrives.
        const std::uint64_t announced = length ? ParseInt<std::uint64_t>(length).value_or(0) : 0;
        if (announced > kLargestForm) {
            const Reply refusal{kTooLarge, "The form is too large"};
            // A client that waits to be told is told before it sends a byte.
            const bool willWait = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_EXPECT);
            // An announced 40 MB is refused at once, being past the 32 MB that may be dropped. A
            // smaller form that is still too large is read to its end, and Finish then sends the
            // refusal.
            if (willWait || announced > kDroppedAtMost) return Queue(connection, exchange, refusal);
            exchange.reply = refusal;
            return MHD_YES;
        }
        exchange.form = MHD_create_post_processor(connection, kFormPiece, OnFormBytes, &exchange);
        if (!exchange.form) return Queue(connection, exchange, {kBadRequest, "The form is malformed"});
        return MHD_YES;
    }

    MHD_Result Take(MHD_Connection* connection, Exchange& exchange, std::string_view bytes) {
        // The bound depends on the reply: a form still being parsed may reach kLargestForm, while
        // one already refused may run on to kDroppedAtMost.
        exchange.received += bytes.size();
        // Replying before the body is whole would have the client's next bytes reset the connection and lose the
        // reply, so a refused body is read to its end and dropped: that costs time, bounded, and no memory.
        if (exchange.received > (exchange.reply ? kDroppedAtMost : kLargestForm)) {
            return Queue(connection, exchange, {kTooLarge, "The form is too large"});
        }
        if (!exchange.form || exchange.reply) return MHD_YES;
        if (MHD_post_process(exchange.form, bytes.data(), bytes.size()) != MHD_YES) {
            // OnFormBytes may have set a more precise refusal before it stopped the parser, and
            // that one is kept.
            if (!exchange.reply) exchange.reply = Reply{kBadRequest, "The form is malformed"};
            // Frees the memory now instead of holding it while the rest of the body is read and
            // dropped.
            exchange.Release();
        }
        return MHD_YES;
    }

    // Can run twice for one request: first to hand it to a worker, then, after the worker resumes
    // the connection, to send the reply.
    MHD_Result Finish(MHD_Connection* connection, Exchange& exchange) {
        if (exchange.isQueued) return MHD_YES;
        // A worker sets the reply before isAnswered, so there is one in either case.
        if (exchange.isAnswered || exchange.reply) return Queue(connection, exchange, std::move(*exchange.reply));
        if (exchange.form) {
            // Destroying the parser also tells whether the form was complete. The pointer is
            // cleared so that the destructor does not destroy it again.
            const bool isWhole = MHD_destroy_post_processor(exchange.form) == MHD_YES;
            exchange.form = nullptr;
            if (!isWhole) {
                exchange.Release();
                return Queue(connection, exchange, {kBadRequest, "The form is malformed"});
            }
        }
        watch.Reached(*exchange.connection, Phase::Answer);

        // The destructor holds this lock while it ends the workers, so a request either gets in
        // before that or finds them gone. A job must therefore never take it.
        const std::scoped_lock lock(stopping);
        if (!workers) return Queue(connection, exchange, {kUnavailable, "The host is stopping"});
        // Must come before the job is handed over: a quick worker could otherwise resume a
        // connection that is not suspended yet, and it would then sleep for good.
        MHD_suspend_connection(connection);
        // The exchange outlives the job, because a suspended connection is not completed and only
        // OnCompleted deletes it.
        workers->Run([this, connection, &exchange] {
            exchange.reply = Answer(exchange.request);
            exchange.Release();
            exchange.isAnswered = true;
            // Comes last: from here on a polling thread may send the reply and delete the
            // exchange.
            MHD_resume_connection(connection);
        });
        return MHD_YES;
    }

    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* bytes, std::size_t* count, void** slot) {
        Parts& parts = *static_cast<Parts*>(self);
        // The server calls this first with the head alone, then for each piece of the body, and at
        // the end with a count of 0. The slot is empty only on the first call.
        if (!*slot) {
            auto* exchange = new Exchange{.allowance = &parts.allowance, .judge = &parts.judge};
            *slot = exchange;
            return parts.Begin(connection, *exchange, path, method);
        }
        Exchange& exchange = *static_cast<Exchange*>(*slot);
        if (*count == 0) return parts.Finish(connection, exchange);
        // Setting the count to 0 says that the whole piece was used; what is left in it would be
        // offered again.
        const std::string_view piece(bytes, *count);
        *count = 0;
        return parts.Take(connection, exchange, piece);
    }

    // Runs whether the reply was sent or the connection broke. The connection's record is still
    // there, and its clock starts for the next request.
    static void OnCompleted(void* self, MHD_Connection* connection, void** slot, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(*slot);
        *slot = nullptr;
        static_cast<Parts*>(self)->watch.Answered(ConnectionOf(connection));
    }

    static void OnConnection(void* self, MHD_Connection* connection, void** slot, MHD_ConnectionNotificationCode code) {
        ConnectionWatch& watch = static_cast<Parts*>(self)->watch;
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            const sockaddr* address =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
            *slot = watch.Opened(socket, address);
        } else {
            watch.Closed(static_cast<ConnectionWatch::Connection*>(*slot));
        }
    }

    static void* OnTarget(void*, const char* target, MHD_Connection* connection) {
        ConnectionOf(connection).target = target;
        // What this returns becomes the request's slot, so it must be null for OnRequest to
        // recognise the first call.
        return nullptr;
    }

    static MHD_Result Admits(void* self, const sockaddr* address, socklen_t) {
        return static_cast<Parts*>(self)->watch.Admits(address) ? MHD_YES : MHD_NO;
    }

    ConnectionLimits limits;
    ConnectionWatch watch;
    Responder responder;
    FieldJudge judge;
    std::string certificateText;
    std::string keyText;
    FormAllowance allowance{kFormsAtOnce, kFormsFromOneAddress};
    // Guards `workers`, which is empty once the host is stopping.
    std::mutex stopping;
    std::optional<Workers> workers;
    // Ours to close until the daemon runs, and the daemon's from then on.
    int listening = -1;
    bool isIpv6 = false;
    MHD_Daemon* daemon = nullptr;
};

// The port is taken here, but nothing is accepted until Serve: clients that connect in between
// wait in the kernel's queue.
HttpsServer::HttpsServer(const std::string& address, int port, const Certificate& certificate, ConnectionLimits limits,
                         Responder responder, FieldJudge judge)
    : _parts(std::make_unique<Parts>(certificate, limits, std::move(responder), std::move(judge))), _port(port) {
    _parts->listening = Listen(address, port);
    _port = PortOf(_parts->listening);
    _parts->isIpv6 = Contains(address, ":");
}

void HttpsServer::Serve() {
    Parts& parts = *_parts;
    // Without MHD_ALLOW_SUSPEND_RESUME, Finish could not park a connection while a worker answers.
    const unsigned flags =
        MHD_USE_TLS | MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | (parts.isIpv6 ? MHD_USE_IPv6 : 0);
    // Where the number of cores is unknown it reads 0 and gives 2 threads; 4 cores give 4, and 32
    // give 8.
    const unsigned pollingThreads = std::clamp(std::thread::hardware_concurrency(), 2u, kMostPollingThreads);
    // The options are variadic, so nothing converts their values: each must have the very type
    // that the server reads, such as unsigned for the counts and size_t for the memory limit. The
    // port is 0 because the socket is already bound.
    parts.daemon = MHD_start_daemon(flags, 0, &Parts::Admits, &parts, &Parts::OnRequest, &parts,                      //
                                    MHD_OPTION_LISTEN_SOCKET, parts.listening,                                        //
                                    MHD_OPTION_HTTPS_MEM_CERT, parts.certificateText.c_str(),                         //
                                    MHD_OPTION_HTTPS_MEM_KEY, parts.keyText.c_str(),                                  //
                                    MHD_OPTION_THREAD_POOL_SIZE, pollingThreads,                                      //
                                    MHD_OPTION_CONNECTION_LIMIT, kMostConnections,                                    //
                                    MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,                            //
                                    MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(parts.limits.idle.count()),  //
                                    MHD_OPTION_NOTIFY_CONNECTION, &Parts::OnConnection, &parts,                       //
                                    MHD_OPTION_NOTIFY_COMPLETED, &Parts::OnCompleted, &parts,                         //
                                    MHD_OPTION_URI_LOG_CALLBACK, &Parts::OnTarget, &parts,                            //
                                    MHD_OPTION_UNESCAPE_CALLBACK, &Unescape, nullptr,                                 //
                                    MHD_OPTION_END);
    if (!parts.daemon) throw std::runtime_error("Cannot serve: the certificate or the key is not usable");
}

HttpsServer::~HttpsServer() {
    {
        // Waits for a Finish that is just handing over a job; later ones find no workers and reply
        // that the host is stopping.
        const std::scoped_lock lock(_parts->stopping);
        // What the workers still hold ends first, since each one resumes a connection of the server.
        _parts->workers.reset();
    }
    // It closes the listening socket too.
    if (_parts->daemon) {
        // Ends the polling threads and the open connections, whose callbacks still use _parts, so
        // _parts must not go before this returns.
        MHD_stop_daemon(_parts->daemon);
    } else {
        close(_parts->listening);
    }
}

}  // namespace Tessarune::Host
