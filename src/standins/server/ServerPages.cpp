/*
 * Builds the server's information pages from a constant table of texts and one shared HTML frame.
 * A lookup by name picks the table entry, and its title and body are formatted together with the
 * style sheet into a complete document. Nothing is read from disk or changed at run time, so calls
 * need no lock or order.
 */
#include "standins/server/ServerPages.h"

#include <fmt/format.h>

#include <algorithm>

namespace Standins {

namespace {

// The views point at string literals, which live as long as the program. A text built at run time
// would need an owner elsewhere.
struct Page {
    std::string_view Name;
    std::string_view Title;
    // Inserted as HTML without escaping, so a literal ampersand or angle bracket must be written
    // as an entity.
    std::string_view Body;
};

// Links between entries are relative, such as "privacy", so the pages must be served side by side
// under one path, and a renamed entry needs its links changed too. The privacy text describes what
// the server stores and has to follow changes there.
constexpr Page Pages[] = {
    {"terms", "Terms of use", R"(
<p>Brimlet is free to play and comes as it is, with no promise that it or its server will keep working.</p>
<p>Its ads and payments are simulated. No money changes hands, and coins, hearts and items are worth nothing outside
the game.</p>
<p>On a shared server, other players see your nickname and your best score of the week.</p>)"},
    {"privacy", "Privacy", R"(
<p>Your progress is saved on your own computer. The game talks to one server: the one showing this page. Unless you
started the game with <code>--server</code>, that server runs inside the game and nothing leaves your computer.</p>
<p>The server keeps a guest account, what you agreed to, whether you are in a play or a tutorial, your nickname and
weekly best scores, and how many simulated ads you saw.</p>
<p>It also keeps logs of what you do in the game and of its errors, with a device identifier, the device's model and
the game's version. It passes none of this on, except for the board that other players see.</p>)"},
    {"gdpr", "Your data (GDPR)", R"(
<p>All that the server holds about you is listed under <a href="privacy">Privacy</a> and lies in one file,
<code>server.db</code>.</p>
<p>If the server runs inside your game, that file is in the game's data folder: read it, copy it, or delete the whole
folder to erase your account and progress. On a shared server, ask whoever runs it to show, correct or erase your
data, and give them the identifier from the game's settings.</p>)"},
    {"ccpa", "Your data (CCPA)", R"(
<p>This server does not sell or share personal information, so there is nothing to opt out of. The game's ads are
simulated and come from no advertiser.</p>
<p>See <a href="privacy">what is kept</a> and <a href="gdpr">how to read or erase it</a>.</p>)"},
    {"policy", "Policies", R"(
<p>The board holds real players only, each with their best score of the week. Choose a nickname that others would be
glad to see there.</p>
<p>The rest is in the <a href="terms">terms of use</a> and under <a href="privacy">Privacy</a>.</p>)"},
    {"faq", "Questions", R"(
<h2>How do I play?</h2>
<p>Each enemy shows the potion it needs, from the bottom up. Tap the monsters of those colours in that order, then tap
the bucket to throw.</p>
<h2>Do purchases cost money?</h2>
<p>No. Payments and ads are simulated.</p>
<h2>Why am I alone on the board?</h2>
<p>The game runs a server of its own. To share a board, one of you runs <code>brimlet-server</code> and everyone
starts the game with <code>--server</code> and its address.</p>
<h2>Can I play offline?</h2>
<p>Yes, but scores made offline do not reach the board.</p>)"},
    {"store", "Get Brimlet", R"(
<p>Brimlet is in no app store. To update it, get the latest source from where you got this copy and run
<code>./play</code>. Your progress stays.</p>)"},
};

// Passed to the formatter as an argument, not as part of the format string, so its braces need no
// doubling.
constexpr std::string_view Style =
    "body{margin:0;padding:24px;background:#8f5be8;color:#2b1b3d;font:600 18px/1.5 Quicksand,sans-serif}"
    "main{max-width:36em;margin:auto;padding:8px 32px 24px;background:#fff4dc;border:4px solid;border-radius:28px}"
    "h2{margin-bottom:0;font-size:1.1em}a{color:#6a37c4}";

}

std::optional<std::string> FindServerPage(std::string_view name) {
    // The match is exact and case-sensitive: "faq" finds its entry, while "FAQ" or an empty name
    // gives nullopt.
    const auto* page = std::ranges::find(Pages, name, &Page::Name);
    if (page == std::end(Pages))
        return std::nullopt;
    // The title fills both the browser's title and the heading. The requested name itself is never
    // put into the page.
    return fmt::format(R"(<!doctype html><html lang="en"><meta charset="utf-8">)"
                       R"(<meta name="viewport" content="width=device-width"><title>Brimlet: {0}</title>)"
                       "<style>{1}</style><main><h1>{0}</h1>{2}</main></html>",
                       page->Title, Style, page->Body);
}

}
