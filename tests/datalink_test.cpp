#include "tests/testing.h"

#include "platform/db/datalink.h"
#include "platform/db/error.h"

#include <QDir>
#include <QStringEncoder>

namespace {

using DataLink = InSandbox;

TEST_F(DataLink, FindsTheDatabaseRelativeToItself)
{
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const std::pair<QByteArray, QString> cases[] = {
        {"[oledb]\nProvider=SQLite;Data Source=exam.db", "exam.db"},
        {"\xef\xbb\xbf[OLEDB]\r\n; Data Source=no\r\n provider = sqlite ;DATA SOURCE= a b ;\r\n",
         "a b"},
        {utf16(u"[oledb]\r\n; 注释\r\nProvider=SQLite;Data Source=.\\题库.db\r\n"), "题库.db"},
        {"[oledb]\nProvider='SQLite';Data Source=\"a;b=\"\"c\"\"\" ;Mode=\"\";X=a=b", "a;b=\"c\""},
        {"[oledb]\nProvider=SQLite;Data Source=:memory:", ":memory:"},
    };
    QDir().mkdir("link");
    for (const auto &[content, database] : cases) {
        writeFile("link/server.udl", content);
        EXPECT_EQ(linkedDatabase("FILE NAME=.\\link\\server.udl"),
                  QDir::currentPath() + "/link/" + database);
    }
}

TEST_F(DataLink, SaysWhatIsWrongWithoutQuotingTheFile)
{
    const std::pair<QByteArray, const char *> cases[] = {
        {"", "格式"},
        {QByteArray("\xff\xfe\0\xd8\x01", 5), "格式"},
        {"Provider=SQLite;Data Source=exam.db;Password=secret", "格式"},
        {"[oledb]\nProvider=SQLite;Data Source=exam.db;secret", "格式"},
        {"[oledb]\nProvider=SQLite;Data Source=\"exam.db;Password=secret", "格式"},
        {"[oledb]\nProvider=SQLite;Data Source=exam.db Password=secret", "格式"},
        {"[oledb]\nProvider=Other Password=secret;Data Source=exam.db", "Provider"},
        {"[oledb]\nProvider=SQLite;Password=secret", "Data Source"},
    };
    for (const auto &[content, problem] : cases) {
        SCOPED_TRACE(content.toStdString());
        writeFile("server.udl", content);
        using testing::HasSubstr;
        EXPECT_THAT([] { linkedDatabase("FILE NAME=.\\server.udl"); },
                    testing::ThrowsMessage<EDatabaseError>(AllOf(
                        HasSubstr(problem), HasSubstr("server.udl"), Not(HasSubstr("secret")))));
    }
}

} // namespace
