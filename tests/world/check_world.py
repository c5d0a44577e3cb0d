#!/usr/bin/env python3
"""Reads a store back as a member would, through the program's export and
search, and compares it with what the service sent (a JSON model of the
world, written by the test from the generator's own state):

    check_world.py WORLD.json MBOX MAILDIR SEARCH.tsv MAIL.tsv

WORLD.json holds the query the search was run with and three lists: "notes"
(forum, base, response, author, handle, date as ISO 8601, title, body),
"mails" (author, handle, date, subject, body) and "bulletins" (date as
yyyy-mm-dd, body). "required" is false for what the member had read before
the patrols: it may be absent, but when present it must be whole and once.
MBOX and MAILDIR are exports with --mail, SEARCH.tsv the output of the
search, MAIL.tsv the mail command's list of the month's mail log. The
mailboxes are read with Python's own mail parser.

Each problem names the message and says whether it is missing, doubled,
torn or not the service's at all; exit status 1 when there is any."""
import collections
import email
import email.header
import email.policy
import email.utils
import json
import mailbox
import re
import sys

SHOWN_PER_KIND = 25


def note_name(n):
    return f"{n['forum']} {n['base']}/{n['response']}"


def mail_name(m):
    return f"mail {m['author']} {m['date']} {m['subject']!r}"


def message_id(n):
    forum = re.sub(r"[^A-Za-z0-9!#$%&'*+/?^_`{|}~-]", lambda c: f"={ord(c.group()):02X}", n["forum"])
    return f"{n['base']}.{n['response']}.{forum}@forum.invalid"


def unquote_mboxrd(text):
    return re.sub(r"(?m)^>(>*From )", r"\1", text)


def decoded(value):
    """A header's text; RFC 2047 drops the blanks between encoded words, which
    the default policy's address parser (Python 3.11) keeps in a display name."""
    return str(email.header.make_header(email.header.decode_header(re.sub(r"\r?\n[ \t]", " ", value or ""))))


def parsed(raw, mboxrd):
    headers = email.message_from_bytes(raw)
    name, address = email.utils.parseaddr(re.sub(r"\r?\n[ \t]", " ", headers["From"] or ""))
    date = email.utils.parsedate_to_datetime(headers["Date"]).isoformat() if headers["Date"] else ""
    body = email.message_from_bytes(raw, policy=email.policy.default).get_content()
    return {
        "message_id": str(headers["Message-ID"] or "").strip("<>"),
        "handle": decoded(name),
        "author": address.split("@")[0],
        "date": date,
        "subject": decoded(headers["Subject"]),
        "body": unquote_mboxrd(body) if mboxrd else body,
    }


def differences(found, wanted, fields):
    return [f"{f} is {found[f]!r}, the service sent {wanted[f]!r}" for f in fields if found[f] != wanted[f]]


class Report:
    def __init__(self):
        self.problems = collections.defaultdict(list)

    def add(self, where, kind, text):
        self.problems[(where, kind)].append(text)

    def print(self, out):
        for (where, kind), texts in sorted(self.problems.items()):
            print(f"{where}: {len(texts)} {kind}", file=out)
            for text in texts[:SHOWN_PER_KIND]:
                print(f"  {text}", file=out)
            if len(texts) > SHOWN_PER_KIND:
                print(f"  ... and {len(texts) - SHOWN_PER_KIND} more", file=out)

    def __bool__(self):
        return bool(self.problems)


def check_mailbox(report, where, box, mboxrd, world):
    notes = {message_id(n): n for n in world["notes"]}
    mails = {(m["author"], m["date"], m["subject"]): m for m in world["mails"]}
    seen = collections.Counter()
    for key in box.iterkeys():
        message = parsed(box.get_bytes(key), mboxrd)
        if message["message_id"].endswith("@forum.invalid"):
            key = message["message_id"]
            wanted = notes.get(key)
            if wanted is None:
                report.add(where, "messages the service does not hold",
                           f"{key} from {message['author']} {message['subject']!r}: {message['body'][:80]!r}")
                continue
            fields = {"handle": wanted["handle"], "author": wanted["author"], "date": wanted["date"],
                      "subject": wanted["title"], "body": wanted["body"]}
            name = note_name(wanted)
        else:
            key = (message["author"], message["date"], message["subject"])
            wanted = mails.get(key)
            if wanted is None:
                report.add(where, "mails that match no mail the service sent (sender, date, subject)",
                           f"{message['message_id']} from {message['author']} ({message['handle']}) "
                           f"{message['date']} {message['subject']!r}: {message['body'][:80]!r}")
                continue
            fields = {"handle": wanted["handle"], "body": wanted["body"]}
            name = mail_name(wanted)
        seen[key] += 1
        if seen[key] == 2:
            report.add(where, "doubled", name)
        problems = differences(message, fields, fields.keys())
        if problems:
            report.add(where, "torn", f"{name}: " + "; ".join(problems))
    for key, n in notes.items():
        if n["required"] and seen[key] == 0:
            report.add(where, "missing", note_name(n))
    for key, m in mails.items():
        if m["required"] and seen[key] == 0:
            report.add(where, "missing", mail_name(m))


def hit_lines(body, query):
    return [line for line in body.split("\n") if query in line]


def contains(found, wanted):
    return any(found[i:i + len(wanted)] == wanted for i in range(len(found) - len(wanted) + 1))


def compare_hits(report, name, found, wanted, required):
    """found and wanted are the hit lines of one message (or of one group of mails)."""
    if not found:
        if required and wanted:
            report.add("search", "missing", name)
        return
    if found == wanted or (wanted and collections.Counter(found) == collections.Counter(wanted) and "," in name):
        return  # a group's mails may come in another order
    if wanted and found == wanted * (len(found) // len(wanted)):
        report.add("search", "doubled", f"{name}: found {len(found) // len(wanted)} times")
        return
    missing = list((collections.Counter(wanted) - collections.Counter(found)).elements())
    extra = list((collections.Counter(found) - collections.Counter(wanted)).elements())
    foreign = [hit for hit in extra if hit not in wanted]
    if wanted and contains(found, wanted) and not foreign:
        report.add("search", "doubled", f"{name}: found whole and {len(found) - len(wanted)} of its "
                                        f"{len(wanted)} lines more (a torn copy)")
        return
    report.add("search", "torn", f"{name}: {len(found)} lines found, {len(wanted)} sent; not found {missing[:3]!r}; "
                                 f"not sent {foreign[:3]!r}; found too often {[h for h in extra if h in wanted][:3]!r}")


def compare_mail_hits(report, group, found, query):
    """The hits of one sender's mails of one day: those the member had not
    read must all be there, those read before may be."""
    def lines(mails):
        return collections.Counter((m["handle"], line) for m in mails for line in hit_lines(m["body"], query))

    required = lines(m for m in group if m["required"])
    optional = lines(m for m in group if not m["required"])
    found = collections.Counter(found)
    names = ", ".join(mail_name(m) for m in group)
    missing = required - found
    extra = (found - required) - optional
    if missing and not found:
        report.add("search", "missing", names)
    elif missing or extra:
        sent = required + optional
        kind = "doubled" if not missing and all(hit in sent for hit in extra) else "torn"
        report.add("search", kind, f"{names}: not found {list(missing.elements())[:3]!r}; "
                                   f"found beyond what was sent {list(extra.elements())[:3]!r}")


def check_search(report, tsv, world):
    query = world["query"]
    hits = collections.defaultdict(list)
    for line in tsv.split("\n"):
        if not line:
            continue
        fields = line.split("\t", 6)
        if len(fields) != 7:
            report.add("search", "lines that are no hit", repr(line))
            continue
        area, base, response, author, handle, date, text = fields
        if area == "mail":
            hits[("mail", author, date)].append((handle, text))
        elif area == "sysinfo":
            hits[("sysinfo", date)].append(text)
        else:
            hits[(area, base, response)].append((author, handle, date, text))

    for n in world["notes"]:
        key = (n["forum"], str(n["base"]), str(n["response"]))
        wanted = [(n["author"], n["handle"], n["date"][:10], line) for line in hit_lines(n["body"], query)]
        compare_hits(report, note_name(n), hits.pop(key, []), wanted, n["required"])

    # Mails and bulletins have no number in a hit: they are compared per sender and day, and per day.
    groups = collections.defaultdict(list)
    for m in world["mails"]:
        groups[("mail", m["author"], m["date"][:10])].append(m)
    for key, group in sorted(groups.items()):
        compare_mail_hits(report, group, hits.pop(key, []), query)
    for b in world["bulletins"]:
        key = ("sysinfo", b["date"])
        compare_hits(report, f"bulletin {b['date']} {b['title']!r}", hits.pop(key, []),
                     hit_lines(b["body"], query), b["required"])

    for key, lines in sorted(hits.items()):
        report.add("search", "hits of messages the service does not hold", f"{key}: {lines[:3]!r}")


def listed_date(text):
    """A date of the mail list as yyyy-mm-dd hh:mm (or yyyy-mm-dd without a time);
    the list may give it as the service does, mm/dd/yy hh:mm."""
    service = re.fullmatch(r"(\d\d)/(\d\d)/(\d\d)( \d\d:\d\d)?", text)
    if service:
        month, day, year, time = service.groups()
        return f"{'19' if int(year) >= 30 else '20'}{year}-{month}-{day}{time or ''}"
    return text


def check_mail_list(report, tsv, world):
    """The mail command's list: sender ID, handle, subject, date."""
    listed = collections.Counter()
    for line in tsv.split("\n"):
        if line:
            fields = line.split("\t")
            listed[tuple(fields[:3] + [listed_date(fields[3]) if len(fields) > 3 else ""])] += 1

    def entry(m, with_time):
        return (m["author"], m["handle"], m["subject"], m["date"][:16].replace("T", " ") if with_time else m["date"][:10])

    for m in world["mails"]:
        count = listed.pop(entry(m, True), 0) + listed.pop(entry(m, False), 0)
        if count == 0 and m["required"]:
            report.add("mail", "missing", mail_name(m))
        elif count > 1:
            report.add("mail", "doubled", f"{mail_name(m)}: listed {count} times")
    for fields, count in sorted(listed.items()):
        report.add("mail", "entries that match no mail the service sent",
                   f"{fields!r}" + (f" {count} times" if count > 1 else ""))


def main():
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        world = json.load(f)
    report = Report()
    check_mailbox(report, "export mbox", mailbox.mbox(sys.argv[2], create=False), True, world)
    check_mailbox(report, "export maildir", mailbox.Maildir(sys.argv[3], factory=None, create=False), False, world)
    with open(sys.argv[4], encoding="utf-8", errors="surrogateescape") as f:
        check_search(report, f.read(), world)
    with open(sys.argv[5], encoding="utf-8", errors="surrogateescape") as f:
        check_mail_list(report, f.read(), world)
    report.print(sys.stderr)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
