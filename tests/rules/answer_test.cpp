// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The judging of answers, apart from any window: whole answers against a key
// of one or more right answers, parts of an answer (a word found, a row
// typed), and an answer written out and read back.
#include "app/rules/Answer.h"

#include <QJsonDocument>
#include <QTest>

// QTest columns hold their values as QVariant, so the key type is made known to the meta-type
// system here, outside any namespace as the macro requires.
Q_DECLARE_METATYPE(AnswerKey)

namespace {

// A key as the exercises write one: ticks with two accepted answers, each with its praise.
const AnswerKey Ticks = {{Choose({"CheckBox1", "CheckBox3"}), "first"}, {Choose({"CheckBox2", "CheckBox3"}), "second"}};
// A key of one typed answer: each word belongs to its own edit, so the right word in the wrong row
// does not count.
const AnswerKey Words = {{Type({{"Edit1", "сладкий"}, {"Edit2", "кончать"}}), "done"}};
const AnswerKey Found = {{Choose({"Label4", "Label6"}), "done"}};

} // namespace

// Each pair of slots covers one operation: Accepted for a whole answer, AgreesWith for a part of
// one, and the conversions to JSON and text. The _data slot lists the cases and the other slot
// checks one row at a time, with no state kept between rows.
class AnswerTest : public QObject {
    Q_OBJECT

private slots:
    void wholeAnswers_data()
    {
        QTest::addColumn<AnswerKey>("key");
        QTest::addColumn<Answer>("given");
        QTest::addColumn<QString>("praise"); // empty: wrong
        QTest::newRow("the first answer") << Ticks << Choose({"CheckBox1", "CheckBox3"}) << "first";
        QTest::newRow("in another order") << Ticks << Choose({"CheckBox3", "CheckBox1"}) << "first";
        QTest::newRow("the second answer") << Ticks << Choose({"CheckBox2", "CheckBox3"}) << "second";
        // The three ticks contain both accepted answers but equal neither, so a match has to be
        // exact and not merely include the right ones.
        QTest::newRow("one too many") << Ticks << Choose({"CheckBox1", "CheckBox2", "CheckBox3"}) << "";
        QTest::newRow("one too few") << Ticks << Choose({"CheckBox3"}) << "";
        QTest::newRow("nothing") << Ticks << Answer{} << "";
        // The name CheckBox1 is in the key, but as a tick; a word typed under that name is a
        // different kind of answer.
        QTest::newRow("a word typed on a ticked key") << Ticks << Type({{"CheckBox1", "x"}}) << "";
        QTest::newRow("every word typed") << Words << Type({{"Edit2", "кончать"}, {"Edit1", "сладкий"}}) << "done";
        QTest::newRow("a word misspelt") << Words << Type({{"Edit1", "сладкии"}, {"Edit2", "кончать"}}) << "";
        // Letters are compared with their case: a capital at the start makes the word wrong.
        QTest::newRow("a word in capitals") << Words << Type({{"Edit1", "Сладкий"}, {"Edit2", "кончать"}}) << "";
        QTest::newRow("a row left out") << Words << Type({{"Edit1", "сладкий"}}) << "";
    }

    void wholeAnswers()
    {
        QFETCH(AnswerKey, key);
        QFETCH(Answer, given);
        QFETCH(QString, praise);
        // Accepted gives null for a wrong answer, which is turned into an empty praise to fit the
        // column. A key with an empty praise could not be told from a wrong answer here.
        const RightAnswer *right = Accepted(key, given);
        QCOMPARE(right ? right->Praise : QString(), praise);
    }

    void partsOfAnAnswer_data()
    {
        QTest::addColumn<AnswerKey>("key");
        QTest::addColumn<Answer>("part");
        QTest::addColumn<bool>("agrees");
        QTest::newRow("a right word") << Found << Choose({"Label6"}) << true;
        QTest::newRow("a wrong word") << Found << Choose({"Label8"}) << false;
        // One wrong word spoils the part, even beside a right one.
        QTest::newRow("a right and a wrong word") << Found << Choose({"Label4", "Label8"}) << false;
        // An empty part has nothing that contradicts the key, yet it must not pass as agreeing.
        QTest::newRow("nothing") << Found << Answer{} << false;
        QTest::newRow("a right row") << Words << Type({{"Edit2", "кончать"}}) << true;
        QTest::newRow("a row's word in another row") << Words << Type({{"Edit1", "кончать"}}) << false;
        // The text is empty on purpose: looking up a missing edit often yields an empty string,
        // which would then seem to match. The edit itself must be in the key.
        QTest::newRow("an edit the key does not have") << Words << Type({{"Edit9", ""}}) << false;
        QTest::newRow("an empty row") << Words << Type({{"Edit1", ""}}) << false;
        QTest::newRow("no key") << AnswerKey{} << Choose({"Label4"}) << false;
    }

    void partsOfAnAnswer()
    {
        QFETCH(AnswerKey, key);
        QFETCH(Answer, part);
        QFETCH(bool, agrees);
        QCOMPARE(AgreesWith(key, part), agrees);
    }

    void anAnswerWrittenOutAndReadBack_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << Answer{} << QByteArray("{}") << "";
        QTest::newRow("ticks") << Choose({"CheckBox2", "CheckBox10"})
                               << QByteArray("{\"chosen\":[\"CheckBox2\",\"CheckBox10\"]}") << "CheckBox2 CheckBox10";
        // The quotes inside the word are escaped in JSON but stay as they are in the text form.
        QTest::newRow("typed") << Type({{"Edit1", "сладкий"}, {"Edit2", "a \"b\""}})
                               << QByteArray("{\"typed\":{\"Edit1\":\"сладкий\",\"Edit2\":\"a \\\"b\\\"\"}}")
                               << "Edit1=сладкий Edit2=a \"b\"";
    }

    void anAnswerWrittenOutAndReadBack()
    {
        QFETCH(Answer, answer);
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QCOMPARE(QJsonDocument(answer.ToJson()).toJson(QJsonDocument::Compact), json);
        // Reads the expected JSON from the row, not the output of ToJson, so writing and reading
        // are each held to the same fixed form.
        QVERIFY(Answer::FromJson(QJsonDocument::fromJson(json).object()) == answer);
        QCOMPARE(answer.ToText(), text);
    }
};

// No application object is created, since none of these checks needs a window or an event loop.
QTEST_APPLESS_MAIN(AnswerTest)
#include "answer_test.moc"
