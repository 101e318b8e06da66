#!/usr/bin/env python3
"""Lists the cells of the running Tesselo window and pauses the one that has played longest.

An example of the control channel (see "Control from scripts" in the README): one JSON object per
line each way, on the socket Tesselo keeps in the user's runtime folder. Standard library only.
"""
import json
import os
import socket
import sys


def socket_path():
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if not runtime:
        sys.exit("XDG_RUNTIME_DIR is not set: no control channel")
    return os.path.join(runtime, "tesselo", "tesselo-control.socket")


class Channel:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(5)
        self.sock.connect(path)
        self.lines = self.sock.makefile("r", encoding="utf-8")
        self.next_id = 0

    def request(self, command, **members):
        self.next_id += 1
        message = dict(members, command=command, request_id=self.next_id)
        self.sock.sendall((json.dumps(message) + "\n").encode("utf-8"))
        for line in self.lines:
            reply = json.loads(line)
            if reply.get("request_id") != self.next_id or "event" in reply:
                continue  # an event of an earlier observe, or another request's reply
            if not reply["ok"]:
                raise RuntimeError(reply["error"])
            return reply.get("result")
        raise RuntimeError("the window closed the connection")


def clock(ms):
    seconds = int(ms // 1000)
    return "%d:%02d" % (seconds // 60, seconds % 60)


def main():
    try:
        channel = Channel(socket_path())
    except OSError as error:
        sys.exit("no Tesselo window to talk to: %s" % error)
    cells = channel.request("list")["cells"]
    for cell in cells:
        print("%2d  %-8s %6s / %-6s  %s" % (cell["index"], cell["state"], clock(cell["time"]),
                                           clock(cell["length"]), cell["title"]))
    playing = [cell for cell in cells if cell["state"] == "playing"]
    if not playing:
        print("no cell is playing")
        return
    longest = max(playing, key=lambda cell: cell["time"])
    channel.request("set", target=longest["id"], property="paused", value=True)
    print("paused %d (%s) at %s" % (longest["index"], longest["title"], clock(longest["time"])))


if __name__ == "__main__":
    main()
