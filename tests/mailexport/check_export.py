#!/usr/bin/env python3
"""Reads an exported mbox and Maildir with Python's own mail parser and
compares every message with the expected messages of a JSON list:

    check_export.py EXPECTED.json MBOX MAILDIR

Each expected message gives message_id ("" for a mail: any unique ID of
@mail.invalid, paired by subject), from_name, from_addr, date (ISO 8601),
subject, body, in_reply_to and references. Exit status 0 when both
mailboxes hold exactly those messages."""
import email
import email.policy
import json
import mailbox
import re
import sys

MAIL_DOMAIN = "@mail.invalid"


def unquote_mboxrd(text):
    return re.sub(r"(?m)^>(>*From )", r"\1", text)


def check_header(raw, where):
    header = raw.split(b"\n\n", 1)[0]
    for line in header.split(b"\n"):
        if len(line) > 78:
            yield f"{where}: header line longer than 78: {line!r}"
        if any(b > 0x7E for b in line):
            yield f"{where}: header line not ASCII: {line!r}"


def parsed(raw, mboxrd):
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    sender = msg["From"].addresses[0]
    body = msg.get_content()
    return {
        "message_id": str(msg["Message-ID"]).strip("<>"),
        "from_name": sender.display_name,
        "from_addr": sender.addr_spec,
        "date": msg["Date"].datetime.isoformat(),
        "subject": str(msg["Subject"]),
        "body": unquote_mboxrd(body) if mboxrd else body,
        "in_reply_to": str(msg["In-Reply-To"] or "").strip("<>"),
        "references": str(msg["References"] or "").strip("<>"),
        "content_type": msg.get_content_type() + ";" + (msg.get_content_charset() or ""),
    }


def key_of(message):
    if message["message_id"].endswith(MAIL_DOMAIN) or message["message_id"] == "":
        return ("mail", message["subject"])
    return ("note", message["message_id"])


def compare(name, box, mboxrd, expected):
    problems = []
    found = {}
    for key in box.iterkeys():
        raw = box.get_bytes(key)
        problems += check_header(raw, f"{name} {key}")
        message = parsed(raw, mboxrd)
        if message["content_type"] != "text/plain;utf-8":
            problems.append(f"{name}: {message['message_id']}: content type {message['content_type']}")
        if key_of(message) in found:
            problems.append(f"{name}: {key_of(message)} twice")
        found[key_of(message)] = message
    wanted = {key_of(m): m for m in expected}
    for key in sorted(set(wanted) - set(found)):
        problems.append(f"{name}: missing {key}")
    for key in sorted(set(found) - set(wanted)):
        problems.append(f"{name}: not expected {key}")
    for key in sorted(set(wanted) & set(found)):
        for field, value in wanted[key].items():
            if field == "message_id" and value == "":
                if not found[key]["message_id"].endswith(MAIL_DOMAIN):
                    problems.append(f"{name}: {key}: message ID {found[key]['message_id']!r}")
            elif found[key][field] != value:
                problems.append(f"{name}: {key}: {field} is {found[key][field]!r}, expected {value!r}")
    return problems


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        expected = json.load(f)
    problems = compare("mbox", mailbox.mbox(sys.argv[2], create=False), True, expected)
    problems += compare("maildir", mailbox.Maildir(sys.argv[3], factory=None, create=False), False, expected)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
