#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tessarune::Host {

enum Status {
    kOk = 200,
    kBadRequest = 400,
    kForbidden = 403,
    kNotFound = 404,
    kMethodNotAllowed = 405,
    kTooLarge = 413,
    kHeadTooLarge = 431,
    kServerError = 500,
    kUnavailable = 503
};

struct Field {
    std::string value;
    /// Set for the file parts of a form.
    std::string fileName;
};

struct Request {
    bool isPost = false;
    /// What the client's Host header says. Any client can write anything there, so nothing that the host gives out is
    /// made from it; it tells only which of the host's names a client used.
    std::string claimedHost;
    /// Decoded, and without the query.
    std::string path;
    /// Path and query as they were sent. It can hold a key's digest, so it is never logged.
    std::string target;
    /// The query of a GET, or the form of a POST.
    std::map<std::string, Field> fields;

    /// Empty when there is no such field.
    std::string Value(const std::string& name) const { return fields.contains(name) ? fields.at(name).value : ""; }
};

struct Reply {
    int status = kOk;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    /// Drops the connection after this much of the body, to show a client what a broken line looks like.
    std::optional<std::size_t> cutAfter;
};

/// Called from many threads at once.
using Responder = std::function<Reply(const Request&)>;

/// Looks at a field of a form while it arrives, with what has come of it so far. A reply refuses the request at once,
/// before the rest of it is read. Called from many threads at once.
using FieldJudge =
    std::function<std::optional<Reply>(const Request& head, const std::string& name, const Field& sofar)>;

}  // namespace Tessarune::Host
