package org.veltrow.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.PrintStream;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Queue;

/** A host that plays a script and prints what the game asks of it: Main RESOURCES SAVE SERVER SCRIPT */
public final class Main {
    static final Queue<Runnable> nextFrame = new ArrayDeque<>();

    private static final int WIDTH = 680;
    private static final int HEIGHT = 1210;
    private static final PrintStream OUT = new PrintStream(System.out, true, UTF_8);

    public static void main(String[] arguments) throws Exception {
        Game.setServer(arguments[2]);
        ADRewardVideoManager.onRewardVideoSuccess();
        Game.back();
        say("started " + Game.start(arguments[0], arguments[1], WIDTH, HEIGHT));
        say("started again " + Game.start(arguments[0], arguments[1], WIDTH, HEIGHT));
        for (String line : Files.readAllLines(Path.of(arguments[3]), UTF_8)) {
            obey(line.split(" "));
        }
    }

    static void say(String line) {
        OUT.println("host: " + line);
    }

    private static void obey(String[] words) throws InterruptedException {
        switch (words[0]) {
            case "frames" -> play(Integer.parseInt(words[1]));
            case "tap" -> tap(Float.parseFloat(words[1]), Float.parseFloat(words[2]));
            case "installed" -> APPListManager.setAppList(words[1]);
            case "back" -> Game.back();
            case "pause" -> Game.pause();
            case "resume" -> Game.resume();
            case "draw" -> draw();
            default -> throw new IllegalArgumentException(words[0]);
        }
    }

    private static void play(int frames) throws InterruptedException {
        for (int frame = 0; frame < frames; frame++) {
            while (!nextFrame.isEmpty()) {
                nextFrame.remove().run();
            }
            Game.frame(1.0 / 60);
            Thread.sleep(1); // Replies from the server take real time.
        }
    }

    private static void tap(float x, float y) throws InterruptedException {
        Game.touchDown(0, x, y);
        play(1);
        Game.touchUp(0, x, y);
        play(1);
    }

    private static void draw() {
        ByteBuffer pixels = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);
        boolean isPainted = Game.draw(pixels) && pixels.getInt(0) != pixels.getInt(pixels.capacity() - 4);
        say("drawn " + isPainted + ", into too little " + Game.draw(ByteBuffer.allocateDirect(4)));
    }
}
