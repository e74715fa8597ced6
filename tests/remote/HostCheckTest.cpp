/*
 * Tests the check that decides which of two host names the game talks to. Both names lead to the
 * same test host, which tells them apart by the name a request claims. The caller hears through a
 * callback whether a host answered, and the choice itself is left in needOverrideHost and
 * overrideHost of GameSessionData.
 */
#include "HostedGameTest.h"
#include "core/session/GameSessionData.h"
#include "remote/HostController.h"

namespace Tessarune::Remote {
namespace {

using HostCheckTest = HostedGameTest;

TEST_F(HostCheckTest, OnlyASuccessCountsAsAnAnswerAndTheFallbackIsTriedOnlyWithout) {
    StartGame();
    HostController& check = *game().hostController;
    const std::string primary = check.tolvarenix;
    const std::string fallback = check.zorvek;
    ASSERT_NE(primary, fallback) << "the two names reach the one test host";

    // A status of 404 is as good as no answer: with kNotFound and then kOk, both names are probed,
    // the caller hears true and the fallback is chosen.
    const struct {
        int primaryStatus;
        int fallbackStatus;
        bool answered;
        std::vector<std::string> probed;
    } cases[] = {{Host::kOk, Host::kServerError, true, {primary}},
                 {Host::kNotFound, Host::kOk, true, {primary, fallback}},
                 {Host::kServerError, Host::kOk, true, {primary, fallback}},
                 {Host::kServerError, Host::kForbidden, false, {primary, fallback}}};
    for (const auto& [primaryStatus, fallbackStatus, answered, probed] : cases) {
        SCOPED_TRACE(fmt::format("{} then {}", primaryStatus, fallbackStatus));
        host.Heal();
        // The host calls this function later, so it holds copies of the name and the statuses.
        host.Misbehave("", [primary, atPrimary = primaryStatus, atFallback = fallbackStatus](
                               const Host::Request& request, const Host::Responder& responder) {
            // Only the root path is the probe. Other requests get their usual reply.
            if (request.path != "/") return responder(request);
            return Host::Reply{request.claimedHost == primary ? atPrimary : atFallback, "root"};
        });
        const std::size_t before = host.Requests().size();

        std::optional<bool> heard;
        check.CheckAccessToServers([&heard](bool result) { heard = result; });
        ASSERT_TRUE(RunUntil([&heard] { return heard.has_value(); }, 10));
        EXPECT_EQ(*heard, answered);

        std::vector<std::string> hosts;
        const std::vector<Host::Request> requests = host.Requests();
        // Skips the requests of the start and of earlier cases by the count taken before the
        // check.
        for (auto request = requests.begin() + before; request != requests.end(); ++request)
            hosts.push_back(request->claimedHost);
        EXPECT_EQ(hosts, probed);
        // Being asked is not enough: when the fallback fails too, the game stays with the primary
        // name.
        const bool usesFallback = probed.size() == 2 && answered;
        EXPECT_EQ(GameSessionData::needOverrideHost, usesFallback);
        EXPECT_EQ(GameSessionData::overrideHost, usesFallback ? fallback : primary);
    }
}

// The start's deadline ends a check that the hosts hold up.
TEST_F(HostCheckTest, ACheckGivenUpEndsOnceAsIfNeitherHostAnswered) {
    StartGame();
    HostController& check = *game().hostController;
    host.Stall("");
    waitsForWork = false;
    std::vector<bool> heard;
    check.CheckAccessToServers([&heard](bool result) { heard.push_back(result); });
    RunSeconds(1);
    check.GiveUp();
    // No time passes after GiveUp, so it must answer the caller before it returns.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(GameSessionData::needOverrideHost);
    EXPECT_EQ(GameSessionData::overrideHost, check.tolvarenix);

    host.Heal();
    waitsForWork = true;
    // The healed host gets ten seconds to let the old probe finish, and the second GiveUp then
    // finds no one waiting. Either would add a second entry if the caller were still remembered.
    RunSeconds(10);
    check.GiveUp();
    EXPECT_EQ(heard, std::vector<bool>{false}) << "the abandoned probe answers no one";
}

}  // namespace
}  // namespace Tessarune::Remote
