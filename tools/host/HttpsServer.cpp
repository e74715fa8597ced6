#include "host/HttpsServer.h"

#include <httplib.h>

#include "engine/base/Log.h"
#include "host/OpenConnections.h"

namespace Tessarune::Host {
namespace {

using Routing = httplib::Server::HandlerResponse;

// A connection keeps its thread for as long as it is open.
constexpr std::size_t kThreads = 64;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr std::size_t kMostFormFields = 16;

Request HeadOf(const httplib::Request& received) {
    return {.isPost = received.method == "POST",
            .host = received.get_header_value("Host"),
            .path = received.path,
            .target = received.target};
}

void Send(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.cutAfter) {
        response.set_content(reply.body, reply.contentType);
        return;
    }
    const auto sendTheStart = [start = reply.body.substr(0, *reply.cutAfter)](auto, auto, httplib::DataSink& sink) {
        sink.write(start.data(), start.size());
        return false;
    };
    response.set_content_provider(reply.body.size(), reply.contentType, sendTheStart);
}

/// What is left of the request's body would be taken for the next request, so the client is told to hang up.
void Refuse(Status status, const char* reason, httplib::Response& response) {
    response.set_header("Connection", "close");
    Send({status, reason}, response);
}

}  // namespace

struct HttpsServer::Parts {
    Parts(const Certificate& certificate, Responder answer)
        : responder(std::move(answer)), server(certificate.file.c_str(), certificate.privateKeyFile.c_str()) {}

    void Answer(const Request& request, httplib::Response& response) const {
        try {
            Send(responder(request), response);
        } catch (const std::exception& error) {
            Log::Error("[Host] A request failed: {}", error.what());
            Send({kServerError, "The host could not answer"}, response);
        }
    }

    Routing OnHead(const httplib::Request& received, httplib::Response& response) const {
        // We send whole files only; the library would otherwise cut a range out of a reply that says 200.
        const_cast<httplib::Request&>(received).ranges.clear();

        if (received.method == "GET" || received.method == "HEAD") {
            Request request = HeadOf(received);
            for (const auto& [name, value] : received.params) request.fields[name].value = value;
            Answer(request, response);
        } else if (received.method != "POST") {
            Refuse(kMethodNotAllowed, "Only GET and POST are answered", response);
        } else if (!received.is_multipart_form_data()) {
            Refuse(kBadRequest, "Expected a multipart form", response);
        } else {
            return Routing::Unhandled;
        }
        return Routing::Handled;
    }

    void OnForm(const httplib::Request& received, httplib::Response& response,
                const httplib::ContentReader& read) const {
        Request request = HeadOf(received);
        Field* field = nullptr;
        std::size_t size = 0;
        const auto onPart = [&](const httplib::MultipartFormData& part) {
            field = &(request.fields[part.name] = {.fileName = part.filename});
            return request.fields.size() <= kMostFormFields;
        };
        // The library bounds only bodies that announce their length, and before it decompresses them.
        const auto onBytes = [&](const char* bytes, std::size_t count) {
            size += count;
            if (!field || size > kLargestForm) return false;
            field->value.append(bytes, count);
            return true;
        };

        if (read(onPart, onBytes)) {
            Answer(request, response);
        } else if (size > kLargestForm || response.status == kTooLarge) {
            Refuse(kTooLarge, "The form is too large", response);
        } else {
            Refuse(kBadRequest, "The form is malformed", response);
        }
    }

    Responder responder;
    OpenConnections connections;
    httplib::SSLServer server;
    socket_t listeningSocket = INVALID_SOCKET;
    std::thread listener;
};

HttpsServer::HttpsServer(const std::string& address, int port, const Certificate& certificate, Responder responder)
    : _parts(std::make_unique<Parts>(certificate, std::move(responder))), _port(port) {
    httplib::SSLServer& server = _parts->server;
    if (!server.is_valid()) throw FileError(fmt::format("Cannot use the certificate {}", certificate.file.string()));
    _parts->connections.Watch(*server.ssl_context());

    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_keep_alive_max_count(kRequestsPerConnection);
    server.set_payload_max_length(kLargestForm);
    server.set_tcp_nodelay(true);
    server.set_pre_routing_handler(std::bind_front(&Parts::OnHead, _parts.get()));
    server.Post(R"([\s\S]*)", httplib::Server::HandlerWithContentReader(std::bind_front(&Parts::OnForm, _parts.get())));
    // The library's own options would let a second host share the port and take half of the requests.
    server.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _parts->listeningSocket = socket;
    });

    errno = EADDRNOTAVAIL;
    if (port == 0) _port = server.bind_to_any_port(address);
    if (port == 0 ? _port < 0 : !server.bind_to_port(address, port)) {
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("Cannot listen on {} port {}", address, port));
    }
    // The library queues five connections, and a gallery page opens more than that at once.
    listen(_parts->listeningSocket, SOMAXCONN);
}

void HttpsServer::Serve() {
    httplib::SSLServer& server = _parts->server;
    _parts->listener = std::thread([&server] { server.listen_after_bind(); });
    // A request to stop is lost unless the server already runs.
    while (!server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    if (!_parts->listener.joinable()) {
        // The library closes the socket only once it has served on it.
        close(_parts->listeningSocket);
        return;
    }
    _parts->server.stop();
    _parts->connections.CutAll();
    _parts->listener.join();
}

}  // namespace Tessarune::Host
