/*
 * Logs a member in over plain streams, then passes each line to a Session and prints the reply
 * until the session ends. The status is 0 after a session or when the input ends during login, and
 * 2 when no login succeeded.
 */
#include "standin/Interactive.h"

#include "common/Text.h"
#include "standin/Session.h"

#include <istream>
#include <ostream>

namespace standin {

namespace {

void Print(std::ostream& out, const common::Lines& lines) {
    for (const auto& line : lines) out << line << '\n';
}

}  // namespace

int RunInteractive(std::istream& in, std::ostream& out, const std::function<bool(std::string&)>& readPassword,
                   const ServiceState& state, const common::Clock& clock) {
    out << "ASCII net (Quillbay の模擬サービス) に接続しました。\n";
    Session session(state, clock);
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string id, password;
        out << "ユーザーID: " << std::flush;
        bool given = static_cast<bool>(std::getline(in, id));
        if (given) {
            out << "パスワード: " << std::flush;
            given = readPassword(password);
        }
        if (!given) {
            out << '\n';
            return 0;
        }
        if (session.login(common::Trim(id), common::Trim(password))) break;
        out << "ユーザーIDかパスワードが違います。\n";
    }
    // An empty prompt is how the session shows that all three attempts failed.
    if (session.prompt().empty()) return 2;
    out << session.member().handle << " さん、こんにちは。\n";
    Print(out, session.send("help"));
    while (!session.ended()) {
        out << session.prompt() << std::flush;
        std::string line;
        // The end of the input leaves like "bye", so what was read counts.
        if (!std::getline(in, line)) line = "bye";
        Print(out, session.send(line));
    }
    return 0;
}

}  // namespace standin
