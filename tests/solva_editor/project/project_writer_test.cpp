/*
 * Tests ProjectFileBytes, ProjectIndexByte and ProjectTextError against the line layout that
 * edtest::NewProjectLines builds. It also checks the written bytes both through ReadProjectValues
 * and through the command-line keytable reader. NewProjectValues matches a New project, and
 * EditedValues changes every field, so a swapped or dropped field shows up as a mismatch.
 */
#include "solva_editor/project/project_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "solva_cli/keytable_reader.h"
#include "solva_editor/project/project_reader.h"
#include "tests/solva_editor/project/project_bytes.h"

namespace {

using edtest::FileOf;
using edtest::NewProjectLines;

// These are the values ReadProjectValues gives for NewProjectLines.
ProjectValues NewProjectValues() {
  ProjectValues v;
  v.newPinText = QStringLiteral("3A5C7E91B2D4068A");
  v.customDataText = QString(32, u'F');
  v.lockKeys = 0;
  v.mouse = {0xFF, 0x00, 0x3C, 0xB9, 0x1E, 0x0A, 0x00, 0x03, 0x05, 0x08, 0x0A, 0x0D, 0x0F, 0x12, 0x14, 0xFF};
  v.dimLed.fill(0);
  v.ledOutputs.fill(0xFF);
  v.lockModeIndex = 0;
  v.image.fill(0xFF);
  v.debounceIndex = 2;
  return v;
}

// A configuration with something in every field.
ProjectValues EditedValues() {
  ProjectValues v = NewProjectValues();
  v.newPinText = edtest::kEditedPinText;
  v.customDataText = edtest::kEditedCustomText;
  v.lockKeys = 0x52;
  // Only the first 15 mouse bytes change; mouse[15] keeps 0xFF.
  for (int i = 0; i < 15; ++i) v.mouse[i] = static_cast<BYTE>(7 * i + 1);
  for (int i = 0; i < 15; ++i) v.dimLed[i] = static_cast<BYTE>(0x2C + i);
  v.ledOutputs = {0x00, 0x01, 0x25, 0x3A, 0x10, 0x11, 0x05, 0xFF};
  v.lockModeIndex = 1;
  // The value is kept to its low byte. For example, i = 256 gives 7936 + 1 = 0x1F01, stored as
  // 0x01, so blocks do not repeat every 256 bytes.
  for (std::size_t i = 0; i < v.image.size(); ++i) v.image[i] = static_cast<BYTE>(i * 31 + i / 256);
  v.debounceIndex = 254;
  return v;
}

TEST(ProjectWriter, NewProjectFileByteForByte) {
  const QByteArray bytes = ProjectFileBytes(NewProjectValues());
  // 16006 characters plus 256 line feeds make 16262 code units, which is 32524 bytes.
  EXPECT_EQ(bytes.size(), 32524);
  EXPECT_EQ(bytes, FileOf(NewProjectLines()));
}

TEST(ProjectWriter, ValuesLandOnTheirLines) {
  ProjectValues v = NewProjectValues();
  v.ledOutputs[2] = 0x25;
  v.lockKeys = 0x52;
  v.image[2] = 0x04;
  v.image[3] = 0x00;
  v.dimLed[1] = 0x2C;
  v.newPinText.clear();
  std::vector<QString> lines = NewProjectLines();
  lines[0].clear();
  lines[2] = QStringLiteral("52");
  // Each byte takes two lower-case digits at twice its index: dimLed[1] at characters 2–3,
  // ledOutputs[2] at 4–5, and image[2..3] at 4–7 of the first image line.
  lines[4].replace(2, 2, QStringLiteral("2c"));
  lines[5].replace(4, 2, QStringLiteral("25"));
  lines[7].replace(4, 4, QStringLiteral("0400"));
  const QByteArray bytes = ProjectFileBytes(v);
  EXPECT_EQ(bytes, FileOf(lines));
  EXPECT_EQ(bytes.left(2), QByteArray("\x0a\x00", 2));  // an empty line 0
}

TEST(ProjectWriter, ListsWithoutSelectionAreWrittenFf) {
  ProjectValues v = NewProjectValues();
  // An index of −1 is written as "ff", and an index of 2 stays 2.
  v.lockModeIndex = ProjectIndexByte(-1);
  v.debounceIndex = ProjectIndexByte(-1);
  std::vector<QString> lines = NewProjectLines();
  lines[6] = QStringLiteral("ff");
  lines[255] = QStringLiteral("ff");
  EXPECT_EQ(ProjectFileBytes(v), FileOf(lines));
  EXPECT_EQ(ProjectIndexByte(2), 2);
}

TEST(ProjectWriter, TextsThatWouldBreakTheFileAreRefused) {
  struct Case {
    QString pin;
    QString data;
    const char* field;  // named in the message; empty when the save may go on
  };
  const Case cases[] = {
      {QStringLiteral("3A5C7E91B2D4068A"), QString(32, u'F'), ""},
      {QString(), QString(), ""},
      {QStringLiteral("abc"), QStringLiteral("1"), ""},
      {QStringLiteral("3A5C7E91B2D4068A0"), QString(32, u'F'), "New PIN:"},
      {QStringLiteral("3A5C 7E91"), QString(32, u'F'), "New PIN:"},
      {QStringLiteral("12\n34"), QString(), "New PIN:"},
      {QStringLiteral("1234"), QString(33, u'F'), "Custom data"},
      {QStringLiteral("1234"), QStringLiteral("FF\r"), "Custom data"},
  };
  for (const Case& c : cases) {
    ProjectValues v = NewProjectValues();
    v.newPinText = c.pin;
    v.customDataText = c.data;
    const auto error = ProjectTextError(v);
    // An empty field name means no error is expected. The cases show that the PIN allows at most
    // 16 hex digits, custom data at most 32, no blank, line feed or carriage return, and that
    // shorter or empty texts pass.
    if (*c.field == '\0') {
      EXPECT_FALSE(error.has_value()) << c.pin.toStdString();
    } else {
      ASSERT_TRUE(error.has_value()) << c.pin.toStdString();
      EXPECT_TRUE(error->contains(QString::fromLatin1(c.field))) << error->toStdString();
    }
  }
}

TEST(ProjectWriter, WhatIsWrittenReadsBackEqual) {
  const ProjectValues v = EditedValues();
  // Every field must survive a write followed by a read.
  const ProjectValues back = ReadProjectValues(ProjectFileBytes(v));
  EXPECT_EQ(back.newPinText, v.newPinText);
  EXPECT_EQ(back.customDataText, v.customDataText);
  EXPECT_EQ(back.lockKeys, v.lockKeys);
  EXPECT_EQ(back.mouse, v.mouse);
  EXPECT_EQ(back.dimLed, v.dimLed);
  EXPECT_EQ(back.ledOutputs, v.ledOutputs);
  EXPECT_EQ(back.lockModeIndex, v.lockModeIndex);
  EXPECT_EQ(back.image, v.image);
  EXPECT_EQ(back.debounceIndex, v.debounceIndex);
}

TEST(ProjectWriter, TheProgrammerReadsWhatTheEditorWrote) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("edited.solva"));
  const ProjectValues v = EditedValues();
  ASSERT_TRUE(edtest::WriteFile(path, ProjectFileBytes(v)));
  solva_cli::KeytableData data;
  // ReadKeytableFile returns 0 on success. It turns the PIN and custom-data texts into bytes, two
  // digits per byte.
  ASSERT_EQ(solva_cli::ReadKeytableFile(path.toStdString(), data), 0);
  EXPECT_EQ(data.newPin, edtest::kEditedPinBytes);
  EXPECT_EQ(data.customData, edtest::kEditedCustomBytes);
  EXPECT_EQ(data.lockKeys, v.lockKeys);
  EXPECT_EQ(data.mouse, v.mouse);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(data.dimLed[i], v.dimLed[i]) << i;
  // EditedValues leaves the 16th dim-LED byte at 0, and it reads back as 0x00.
  EXPECT_EQ(data.dimLed[15], 0x00);
  EXPECT_EQ(data.ledOutputs, v.ledOutputs);
  EXPECT_EQ(data.lockOption, v.lockModeIndex);
  EXPECT_EQ(data.image, v.image);
  EXPECT_EQ(data.debounceIndex, v.debounceIndex);
}

}  // namespace
