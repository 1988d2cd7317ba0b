#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace commandline {

namespace {

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
};

// Qt wraps the option descriptions to the terminal's 80 columns; the text around them is
// written so.
void describe(QCommandLineParser& parser, const Options& options) {
    // "-reverse" is one of Qt's options, not the letters r, e, v...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Trelvane makes MoonShell skins for the shell of the SCDS1 flash card.\n"
        "\n"
        "SKIN, when given, is opened at start: a skin folder or its skin.ini opens\n"
        "that skin; a picture (BMP, JPEG, PNG, GIF...) becomes the desktop screen of\n"
        "the default skin. Without SKIN the editor starts on the default skin.\n"
        "Skins without windows: trelvane-cli --help."));
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addPositionalArgument(QStringLiteral("SKIN"),
                                 QStringLiteral("A skin folder, a skin.ini or a picture."),
                                 QStringLiteral("[SKIN]"));
}

}  // namespace

Parsed parse(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    Parsed parsed;
    const bool understood = parser.parse(arguments);
    // Help and version are answered even beside a mistake, as their users expect.
    if (parser.isSet(options.help)) {
        parsed.action = Parsed::Action::Help;
    } else if (parser.isSet(options.version)) {
        parsed.action = Parsed::Action::Version;
    } else if (!understood) {
        parsed.action = Parsed::Action::Error;
        parsed.message = parser.errorText();
    } else if (parser.positionalArguments().size() > 1) {
        parsed.action = Parsed::Action::Error;
        parsed.message = QStringLiteral("Only one SKIN can be opened.");
    } else if (!parser.positionalArguments().isEmpty()) {
        parsed.skin = parser.positionalArguments().constFirst();
    }
    return parsed;
}

QString helpText() {
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    // Qt names the program by the path it was started from, which may be long.
    const QString text = parser.helpText();
    return QStringLiteral("Usage: trelvane [options] [SKIN]") + text.mid(text.indexOf(u'\n'));
}

QString versionText() { return QStringLiteral("trelvane " TRELVANE_VERSION "\n"); }

}  // namespace commandline
