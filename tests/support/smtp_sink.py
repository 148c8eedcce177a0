#!/usr/bin/python3
"""A local SMTP server for the mail tests (aiosmtpd): listens on 127.0.0.1 on
a free port, writes the port to DIR/port, and keeps every message it takes as
DIR/NNN.eml with its envelope recipients in DIR/NNN.rcpt (one per line).
A recipient listed in DIR/refuse (one address per line, read at each RCPT)
is refused with 550. Ends by itself after SECONDS, or when terminated.

    smtp_sink.py DIR SECONDS
"""
import asyncio
import os
import signal
import sys

from aiosmtpd.smtp import SMTP


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        try:
            with open(os.path.join(self.folder, "refuse"), encoding="utf-8") as f:
                refused = {line.strip() for line in f if line.strip()}
        except FileNotFoundError:
            refused = set()
        if address in refused:
            return "550 5.1.1 Postfach " + address + " gibt es hier nicht"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "%03d" % self.count)
        with open(base + ".rcpt.tmp", "w", encoding="utf-8") as f:
            f.write("\n".join(envelope.rcpt_tos) + "\n")
        with open(base + ".eml.tmp", "wb") as f:
            f.write(envelope.original_content)
        os.rename(base + ".rcpt.tmp", base + ".rcpt")
        os.rename(base + ".eml.tmp", base + ".eml")
        return "250 Message accepted for delivery"


async def main(folder, seconds):
    loop = asyncio.get_running_loop()
    sink = Sink(folder)
    server = await loop.create_server(lambda: SMTP(sink), "127.0.0.1", 0)
    port = server.sockets[0].getsockname()[1]
    with open(os.path.join(folder, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
    stop = loop.create_future()
    loop.add_signal_handler(signal.SIGTERM, lambda: stop.done() or stop.set_result(None))
    try:
        await asyncio.wait_for(stop, timeout=seconds)
    except asyncio.TimeoutError:
        pass
    server.close()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], float(sys.argv[2])))
